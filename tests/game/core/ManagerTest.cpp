/*
 * Checks the life cycle that Manager gives the types derived from it: creation on first use, a
 * single registered instance, re-creation after destruction, and absence once the world is
 * quitting. Small managers defined here cover plain creation and the case where an instance gives
 * way during its own Awake, while ProviderManager covers creation from a template. Each test makes
 * its own World, so no instance carries over from the one before.
 */
#include "game/core/Manager.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/support/GameEnvironment.h"

namespace {

class Plain : public Manager<Plain> {
public:
    int Awakened = 0;

protected:
    void OnAwaken() override { ++Awakened; }
};

// The comma expression performs the registration during static initialisation, so the type is
// known by name before a test body runs.
const bool registered = (engine::ComponentTypes::Register<Plain>("Plain"), true);

int Objects() { return static_cast<int>(engine::World::Current().ObjectCount()); }

TEST(Manager, IsCreatedOnceOnFirstUseNamedAfterItsTypeAndKeptAcrossLoads) {
    engine::World world;
    EXPECT_FALSE(Manager<Plain>::IsExist());
    const int before = Objects();
    Plain* first = Manager<Plain>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Manager<Plain>::Instance(), first);
    EXPECT_EQ(Objects(), before + 1);
    EXPECT_TRUE(Manager<Plain>::IsExist());
    EXPECT_EQ(first->GetGameObject().Name(), "Plain");
    EXPECT_EQ(first->GetGameObject().SceneHandle(), 0);  // the persistent set
    EXPECT_EQ(first->Awakened, 1);
}

TEST(Manager, ASecondInstanceRemovesItsOwnObjectAndTheFirstStays) {
    engine::World world;
    Plain* first = Manager<Plain>::Instance();
    engine::GameObject* intruder = engine::GameObject::Create("intruder");
    engine::Ref<engine::GameObject> intruderRef(intruder);
    // Awake runs inside AddComponent, and the duplicate destroys its whole object there. The
    // pointer returned must therefore not be used; the Ref, which reads as empty once its target
    // is gone, is checked instead.
    intruder->AddComponent<Plain>();
    EXPECT_FALSE(intruderRef);  // gone at once
    world.RunFrame(0.01f);
    EXPECT_EQ(Manager<Plain>::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("intruder"), nullptr);
    EXPECT_EQ(first->Awakened, 1);
}

// Its Awake places another instance first, so the one being made gives way and destroys itself.
class Yielding : public Manager<Yielding> {
public:
    static inline bool placeFirst = false;

protected:
    void Awake() override {
        // The exchange clears the flag before the second object is made. The nested Awake then
        // skips this line and registers itself; with the flag still set, each Awake would create
        // another object without end.
        if (std::exchange(placeFirst, false)) engine::GameObject::Create("placed")->AddComponent<Yielding>();
        Manager::Awake();
    }
};

const bool yieldingRegistered = (engine::ComponentTypes::Register<Yielding>("Yielding"), true);

TEST(Manager, AnInstanceGivingWayInItsAwakeLeavesTheOtherRegistered) {
    engine::World world;
    Yielding::placeFirst = true;
    // Instance() starts making an object named "Yielding", which destroys itself in Awake. The
    // result must be the instance that registered meanwhile, not the one just made.
    Yielding* instance = Manager<Yielding>::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetGameObject().Name(), "placed");
    EXPECT_EQ(Manager<Yielding>::Instance(), instance);
    EXPECT_EQ(engine::GameObject::Find("Yielding"), nullptr);
}

TEST(Manager, APlacedInstanceIsFoundAndKeepsWorkingAfterItsHook) {
    engine::World world;
    // The placed component registers itself as it is added, so Instance() finds it instead of
    // creating a second one.
    auto* placed = engine::GameObject::Create("placed")->AddComponent<Plain>();
    EXPECT_EQ(Manager<Plain>::Instance(), placed);
    world.RunFrame(0.01f);
    EXPECT_EQ(Manager<Plain>::Instance(), placed);
    EXPECT_EQ(placed->Awakened, 1);
}

TEST(Manager, ADestroyedManagerIsMadeAgain) {
    engine::World world;
    Plain* first = Manager<Plain>::Instance();
    engine::DestroyImmediate(&first->GetGameObject());
    // Destruction has to clear the registration as well, or Instance() would hand out a pointer to
    // a freed object.
    EXPECT_FALSE(Manager<Plain>::IsExist());
    EXPECT_NE(Manager<Plain>::Instance(), nullptr);
}

TEST(Manager, ReadsAsAbsentOnceQuittingBegan) {
    engine::World world;
    Manager<Plain>::Instance();
    // The probe is freed by the quit, so it reports into locals of the test.
    struct Seen {
        bool Present = true;
        int ObjectsBefore = 0, ObjectsAfter = 0;
    };
    // Static because a local class cannot use the automatic variables of the function around it.
    // It is reset below since it keeps its values if the test is repeated in one process.
    static Seen seen;
    seen = {};
    struct Probe : engine::Behaviour {
        void OnApplicationQuit() override {
            seen.ObjectsBefore = Objects();
            // Instance() is asked first, and the object counts around this line prove that it
            // returned null without creating anything during the quit.
            seen.Present = Manager<Plain>::Instance() != nullptr || Manager<Plain>::IsExist();
            seen.ObjectsAfter = Objects();
        }
    };
    engine::GameObject::Create("probe")->AddComponent<Probe>();
    world.Quit();
    EXPECT_FALSE(seen.Present);
    EXPECT_EQ(seen.ObjectsAfter, seen.ObjectsBefore);
}

TEST(Manager, TemplateManagersComeFromTheirSingletonTemplate) {
    engine::GameEnvironment environment;
    engine::World world;
    EXPECT_EQ(Manager<ProviderManager>::TemplatePath(), "Worm/Prefabs/Singleton/ProviderManagerPrefab");
    ProviderManager* provider = Manager<ProviderManager>::Instance();
    ASSERT_NE(provider, nullptr);
    // The "(Clone)" suffix shows that the object was instantiated from the template, not created
    // empty and named after its type as Plain is.
    EXPECT_EQ(provider->GetGameObject().Name(), "ProviderManager(Clone)");
    EXPECT_TRUE(provider->Data().SettingsData().RemoveSettings().Has(
        GameSettingsData::GameRemoteSettings::ValuesTypes::InterType));
}

TEST(Manager, AMissingTemplateIsAnErrorToTheReader) {
    engine::GameEnvironment environment;
    // The template is found here but its text does not parse, and Instance() must throw rather
    // than return null. The mount lasts until ClearMounts, so it is removed before other tests
    // need the real template.
    engine::Assets::Mount("Worm/Prefabs/Singleton/ProviderManagerPrefab", "not json");
    engine::World world;
    EXPECT_THROW(Manager<ProviderManager>::Instance(), std::runtime_error);
    engine::Assets::ClearMounts();
}

}  // namespace
