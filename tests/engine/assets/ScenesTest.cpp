/*
 * Checks what happens when a component replaces the active scene from inside its own Awake or
 * Update. A caller in "First" loads "Second" from whichever hook the test chose, and the caller
 * and the Recorder components write to one shared Journal, so the order of waking, destroying and
 * returning can be compared as a list. The fixture mounts the scene list and "Second"; a test must
 * mount "First" with its hook before loading it.
 */
#include "engine/assets/Scenes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/serial/ComponentTypes.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using testing::Journal;

/// Loads "Second" at once from its hook named by `Hook`, then goes on using itself.
class ImmediateLoader : public Behaviour {
public:
    std::string Hook;
    template <class V>
    void Fields(V& v) {
        v("Hook", Hook);
    }
    void Awake() override { LoadFrom("Awake"); }
    void Update() override { LoadFrom("Update"); }

private:
    void LoadFrom(const char* hook) {
        if (Hook != hook) return;
        // Cleared before the load, so this component asks once at most: an empty Hook matches
        // neither name on later calls.
        Hook.clear();
        Scenes::LoadScene("Second");
        // Destroyed with its scene, but not freed under the hook that asked.
        Journal().push_back(GetGameObject().Name() + (IsDestroying() ? " ends its hook" : " was not unloaded"));
    }
};

// The comma expression runs both registrations during static initialisation and yields true. The
// mounted JSON refers to the components by these strings.
const bool registered = (ComponentTypes::Register<ImmediateLoader>("TestImmediateLoader"),
                         ComponentTypes::Register<testing::Recorder>("TestRecorder"), true);

class ScenesTest : public ::testing::Test {
protected:
    ScenesTest() {
        Journal().clear();
        Assets::Mount("Scenes/scenes", R"({"scenes": [{"name": "First", "path": "Test/First"},
                                                      {"name": "Second", "path": "Test/Second"}]})");
        Assets::Mount("Test/Second",
                      R"({"objects": [{"id": 1, "name": "b", "components": [{"type": "TestRecorder"}]}]})");
        // Has to follow the mount of the list, or the two scene names could not be looked up.
        Scenes::ReloadList();
        _token = Scenes::ActiveSceneChanged().AddListener(
            [this](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
    }
    // The listener captures this fixture, so it is removed before the fixture dies. The list is
    // reread after the mounts are gone, so this test's scenes do not carry over to the next.
    ~ScenesTest() override {
        Scenes::ActiveSceneChanged().RemoveListener(_token);
        Assets::ClearMounts();
        Assets::ClearCache();
        Scenes::ReloadList();
    }
    /// "First": a caller loading from `hook`, then an object after it.
    static void MountFirst(const std::string& hook) {
        Assets::Mount("Test/First", R"({"objects": [
            {"id": 1, "name": "caller", "components": [{"type": "TestImmediateLoader", "fields": {"Hook": ")" +
                                        hook +
                                        R"("}}]},
            {"id": 2, "name": "later", "components": [{"type": "TestRecorder"}]}]})");
    }

    World world;
    std::vector<std::string> changes;

private:
    int _token = 0;
};

TEST_F(ScenesTest, ALoadFromAnUpdateFinishesThatUpdateBeforeTheOldSceneIsFreed) {
    MountFirst("Update");
    ASSERT_TRUE(Scenes::LoadScene("First"));
    const Ref<GameObject> caller(GameObject::Find("caller"));
    // Drops the entries made while "First" woke, leaving those of the frame under test.
    Journal().clear();
    world.RunFrame(0.01f);  // the caller's first update loads "Second"
    EXPECT_EQ(Scenes::ActiveScene().Name, "Second");
    // "later" gets its Start before the caller's Update runs. The load then tears "later" down and
    // wakes "b" before LoadScene returns, which puts the caller's own entry last.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"later.Start", "later.OnDisable", "later.OnDestroy", "b.Awake",
                                                   "b.OnEnable", "caller ends its hook"}));
    EXPECT_FALSE(caller);  // freed with the frame
    EXPECT_EQ(GameObject::Find("later"), nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr);
}

TEST_F(ScenesTest, ALoadFromAnAwakeLeavesTheRestOfItsSceneAsleepAndAnnouncesOnlyTheSceneThatStays) {
    MountFirst("Awake");
    ASSERT_TRUE(Scenes::LoadScene("First"));
    EXPECT_EQ(Scenes::ActiveScene().Name, "Second");
    // "later" has no entry at all: the nested load replaced the scene before its turn to wake
    // came.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b.Awake", "b.OnEnable", "caller ends its hook"}));
    EXPECT_EQ(GameObject::Find("caller"), nullptr);
    EXPECT_EQ(GameObject::Find("later"), nullptr);
    EXPECT_EQ(changes, (std::vector<std::string>{"First>Second"}));
    const size_t objects = world.ObjectCount();
    world.RunFrame(0.01f);
    EXPECT_EQ(world.ObjectCount(), objects);  // nothing of "First" was left to free
}

}  // namespace
}  // namespace engine
