/*
 * Checks which hooks a LevelController receives, and in what order, while its level goes from
 * preparation to its end. HookedController turns the hooks into text and appends them to a list
 * that the fixture shares with the controllers it adds; HooksOf then picks out one controller's
 * entries by object name. Controllers are added before the level is run to its initialized state,
 * in time for the preparation. Destruction, a repeated preparation and a late arrival are the
 * cases that break the usual sequence.
 */
#include "game/level/LevelController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/level/display/GameSceneUi.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/StubLevel.h"

namespace {

using Core::Profile::Stage;

/// Writes down each hook it is given, with its own name.
class HookedController : public LevelController {
public:
    /// Shared: the world, which outlives the test's own members, destroys the controller last.
    std::shared_ptr<std::vector<std::string>> Hooks;

protected:
    void Note(const std::string& hook) {
        // Add sets Hooks once AddComponent has returned, so a hook called before then is dropped
        // rather than written through a null pointer.
        if (Hooks) Hooks->push_back(GetGameObject().Name() + ":" + hook);
    }
    // The count is taken inside the hook: Destroy(0) means that the subscriptions were already
    // released when it ran.
    void _OnDestroy() override { Note("Destroy(" + std::to_string(_subscriber.Count()) + ")"); }
    void OnLevelEnd(const LevelEndEvent&) override { Note("End"); }
    void OnLevelComplete(const LevelCompleteEvent&) override { Note("Complete"); }
    void OnStartLevel(const LevelStartEvent&) override { Note("Start"); }
    void OnInitializeLevel(LevelMaster* master) override {
        Note(master == Master() ? "Initialize" : "Initialize(other)");
    }
    void OnPrepareLevel(const LevelPrepareEvent& e) override { Note(e.Ui.Get() ? "Prepare" : "Prepare(no display)"); }
    void OnLevelPreStart(LevelMaster*, GameSceneUi* ui) override { Note(ui ? "PreStart" : "PreStart(no display)"); }
};

class OtherController : public HookedController {};

class LevelControllerTest : public LevelTest::LevelFixture {
protected:
    LevelControllerTest() {
        StartGame();
        Core::Profile::Progress::SetNavigator(&navigator);
        const std::shared_ptr<Stage> stage = Progress().Stages[0];
        engine::MountStubLevel("Level_2_2");
        Play("Level_2_2", stage, stage->Levels[1]);  // a stub: no controllers of its own
    }
    template <class T = HookedController>
    T* Add(const std::string& name) {
        auto* controller = engine::GameObject::Create(name)->AddComponent<T>();
        controller->Hooks = hooks;
        return controller;
    }
    void PlayToEnd() {
        ASSERT_TRUE(RunUntil([&] { return master->IsInitialized(); }));
        master->CompleteLevel(nullptr, true, 0);
        RunFor(4);
    }
    std::vector<std::string> HooksOf(const std::string& name) {
        std::vector<std::string> own;
        // The colon belongs to the prefix, so asking for "a" does not pick up an object called
        // "ab"; "a:Start" comes back as "Start".
        for (const std::string& hook : *hooks)
            if (hook.starts_with(name + ":")) own.push_back(hook.substr(name.size() + 1));
        return own;
    }

    std::shared_ptr<std::vector<std::string>> hooks = std::make_shared<std::vector<std::string>>();
};

TEST_F(LevelControllerTest, AControllerIsToldOfEveryStepOfItsLevel) {
    Add("a");
    PlayToEnd();
    EXPECT_EQ(HooksOf("a"),
              (std::vector<std::string>{"Prepare", "Initialize", "PreStart", "Start", "Complete", "End"}));
}

TEST_F(LevelControllerTest, GetControllerGivesTheFirstRegisteredOfTheClassAsked) {
    HookedController* first = Add("a");
    OtherController* other = Add<OtherController>("b");
    RunUntil([&] { return master->IsInitialized(); });
    // "b" is a HookedController too, but "a" registered earlier, so both base-class lookups stop
    // at "a". Asking for OtherController passes over "a", which is not of that class.
    EXPECT_EQ(master->GetController<LevelController>(), first);
    EXPECT_EQ(master->GetController<HookedController>(), first);
    EXPECT_EQ(master->GetController<OtherController>(), other);
    EXPECT_EQ(other->Master(), master.Get());
}

TEST_F(LevelControllerTest, APreparedControllerPreparedAgainStaysOnceAndFallsSilent) {
    HookedController* controller = Add("a");
    RunUntil([&] { return master->IsInitialized(); });
    engine::LogCapture log;
    // The controller is already registered, so this second preparation is refused with one error.
    // It also ends the controller's hearing: the list below has no second Prepare and no Complete
    // or End, though the registry still finds it.
    Manager<EventManager>::Instance()->Publish(
        LevelPrepareEvent(master, master->Ui(), master->Stage(), master->Level()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Duplicate controllres! Level_2_2"), 1);
    EXPECT_FALSE(master->AddController(controller));
    EXPECT_EQ(master->GetController<HookedController>(), controller);
    master->CompleteLevel(nullptr, true, 0);
    RunFor(4);
    EXPECT_EQ(HooksOf("a"), (std::vector<std::string>{"Prepare", "Initialize", "PreStart", "Start"}));
}

TEST_F(LevelControllerTest, AControllerDestroyedDuringTheLevelHearsNoMoreAndLeavesTheRegistry) {
    HookedController* gone = Add("gone");
    OtherController* kept = Add<OtherController>("kept");
    RunUntil([&] { return master->IsInitialized(); });
    engine::Destroy(&gone->GetGameObject());
    RunFrames(1);
    // OtherController derives from HookedController, so the lookup that "gone" would have answered
    // now gives "kept".
    EXPECT_EQ(master->GetController<HookedController>(), kept);
    master->CompleteLevel(nullptr, true, 0);
    RunFor(4);
    EXPECT_EQ(HooksOf("gone"), (std::vector<std::string>{"Prepare", "Initialize", "PreStart", "Start", "Destroy(0)"}));
    EXPECT_EQ(HooksOf("kept").back(), "End");
}

TEST_F(LevelControllerTest, ALateControllerSetsItselfUpOnce) {
    RunUntil([&] { return master->IsInitialized(); });
    HookedController* late = Add("late");
    late->ManualSetup(master.Get(), master->Ui(), master->Stage(), master->Level());
    late->ManualSetup(master.Get(), master->Ui(), master->Stage(), master->Level());
    // The second setup adds nothing, and the steps already past are not made up for: no
    // Initialize, PreStart or Start follows.
    EXPECT_EQ(HooksOf("late"), std::vector<std::string>{"Prepare"});
    EXPECT_EQ(master->GetController<HookedController>(), late);
}

TEST_F(LevelControllerTest, CreateControllerMakesAnObjectNamedAfterTheType) {
    auto* made = master->CreateController<LevelController>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "LevelController");
}

}  // namespace
