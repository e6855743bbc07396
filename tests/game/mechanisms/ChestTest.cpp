/*
 * Checks that a chest opens by itself once it is farther from its starting place than its open
 * range, and that it announces this a single time. The fixture subscribes a listener to the open
 * event and builds chests at (1, 1, 0) with a range of 2. The test then moves a chest by hand,
 * runs frames so that it can notice, and compares what the listener gathered.
 */
#include "game/mechanisms/Chest.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "game/core/events/EventManager.h"
#include "game/level/LevelEvents.h"
#include "tests/game/mechanisms/input/InputScene.h"
#include "tests/support/GameEnvironment.h"

namespace InputTest {
namespace {

using engine::Vector3;

// Keeps the chests in the order their events arrive, so a second event for the same chest would
// show as a second entry.
struct Opened {
    std::vector<const Chest*> chests;
    void On(const LevelChestOpenEvent& e) { chests.push_back(e.Chest.Get()); }
};

class ChestTest : public InputScene {
protected:
    // Members are built before this body runs, so the environment and the listener already exist
    // here.
    ChestTest() {
        Manager<EventManager>::Instance()->Subscribe(EventHandler<LevelChestOpenEvent>::Bind<&Opened::On>(opened));
    }
    Chest* Make(Vector3 offset) {
        engine::GameObject* object = engine::GameObject::Create("chest");
        object->GetTransform().SetPosition({1, 1, 0});
        engine::Rigidbody* body = LevelBody(object);
        return AddConfigured<Chest>(object, [&](Chest& c) {
            SetField(c, "_rigidbody", body);
            SetField(c, "_offset", offset);
            SetField(c, "_openRange", 2.0f);
        });
    }

    engine::GameEnvironment environment;
    std::shared_ptr<Opened> opened = std::make_shared<Opened>();
};

TEST_F(ChestTest, AChestOpensOnceWhenMovedBeyondItsRangeWhateverItsOffset) {
    for (Vector3 offset : {Vector3{}, Vector3{3, -2, 1}}) {
        opened->chests.clear();
        Chest* chest = Make(offset);
        // Gives the chest a frame at its starting place before it is moved.
        Frame();
        // From x = 1 to 3 is exactly the range of 2, which is not yet beyond it; 3.01 is.
        chest->GetTransform().SetPosition({3, 1, 0});
        Frame(2);
        EXPECT_FALSE(chest->IsOpened());
        chest->GetTransform().SetPosition({3.01f, 1, 0});
        Frame();
        EXPECT_TRUE(chest->IsOpened());
        // Opening an open chest again must send no second event.
        chest->Open();
        Frame(2);
        EXPECT_EQ(opened->chests, std::vector<const Chest*>{chest});
        engine::Destroy(&chest->GetGameObject());
        Frame();
    }
}

}  // namespace
}  // namespace InputTest
