/*
 * Drives SceneManager through complete loads in a simulated world and checks the active scene, the
 * loading window, the save gate, the analytics names and the load events. The fixture starts in
 * "Home" and records each event as "previous>scene", and the tests advance time in frames of 1/60
 * s. The parameterized suite at the end feeds in levels that cannot be loaded and expects each to
 * end back in "Home" with saving enabled.
 */
#include "game/app/scenes/SceneManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/serial/Json.h"
#include "game/app/GameMasterManager.h"
#include "game/core/windows/WindowLoading.h"
#include "game/core/windows/WindowManager.h"
#include "game/level/LevelMaster.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/services/AnalyticsEvents.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameEnvironment.h"

namespace {

using Core::Profile::Level;
using Core::Profile::Stage;

/// A game started in "Home" (so the hand-over runs at once) with the shipped data pack.
class SceneManagerTest : public ::testing::Test {
protected:
    // "Home" is loaded through engine::Scenes before the listener is added, so the recorded loads
    // start empty and hold just what a test triggers.
    SceneManagerTest() {
        world.Time().FixedDeltaTime = 0.01f;
        AnalyticsEvents::Sender = [this](std::string_view name) { analytics.emplace_back(name); };
        engine::Scenes::LoadScene("Home");
        Manager<GameMasterManager>::Instance();
        scenes.OnLoadEvent.AddListener(
            [this](const std::string& previous, const std::string& scene) { loads.push_back(previous + ">" + scene); });
    }
    // The sender is static and its lambda captures this fixture, so it has to be cleared before
    // the fixture's members go away.
    ~SceneManagerTest() override { AnalyticsEvents::Sender = nullptr; }

    void RunFor(double seconds) {
        // The margin of 1e-6 in the loop keeps rounding from adding a frame when the span is a
        // whole number of frames: 0.1 s is six frames of 1/60 s, not seven.
        const double end = world.Time().RealtimeSinceStartup + seconds;
        while (world.Time().RealtimeSinceStartup + 1e-6 < end) world.RunFrame(1.0f / 60.0f);
    }
    /// Real seconds until the loading window is closed (-1 when it stays open).
    double SecondsUntilUncovered(double limit = 5) {
        const double start = world.Time().RealtimeSinceStartup;
        // The window is looked for after each frame, so the result is a whole number of frames and
        // at least one, even if the window was already closed at the call.
        while (world.Time().RealtimeSinceStartup - start < limit) {
            world.RunFrame(1.0f / 60.0f);
            if (Loading() == nullptr) return world.Time().RealtimeSinceStartup - start;
        }
        return -1;
    }
    WindowLoading* Loading() { return Manager<WindowManager>::Instance()->Get<WindowLoading>(); }
    std::string ActiveScene() { return world.ActiveScene().Name; }
    Core::Profile::Progress& Progress() { return Manager<GameMasterManager>::Instance()->CurrentPlayer().Progress; }
    ProfilerController& Profile() { return *ProfilerController::Find(); }
    // Reads the profile file from disk rather than the profile in memory, which is how a test
    // tells a saved change from an unsaved one. Both indices count from zero, and value() throws
    // if the file could not be read.
    bool SavedLevelCompleted(int stage, int level) {
        const engine::Json document = engine::Json::parse(engine::ReadFile(environment.Data() / "profile.wc").value());
        return document["Progress"]["Stages"][stage]["Levels"][level]["IsCompleted"].get<bool>();
    }

    // Declaration order matters: members are initialised from top to bottom, so the environment is
    // ready before the world, and the world before the SceneManager is created in it. Destruction
    // runs the other way.
    engine::GameEnvironment environment;
    engine::World world;
    SceneManager& scenes = *Manager<SceneManager>::Instance();
    std::vector<std::string> analytics;
    std::vector<std::string> loads;
};

TEST_F(SceneManagerTest, ALevelKeepsTheProfileUnsavedUntilTheNextLoad) {
    const std::shared_ptr<Stage> stage = Progress().Stages[0];
    scenes.LoadGameScene(stage, stage->Levels[1]);
    // Saving is already disabled when LoadGameScene returns, before a frame has run and the level
    // is active.
    EXPECT_TRUE(Profile().IsSaveDisabled());
    world.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(ActiveScene(), "Level_1_2");
    LevelMaster* master = engine::FindObjectOfType<LevelMaster>();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->Stage(), stage);
    EXPECT_EQ(master->Level(), stage->Levels[1]);
    EXPECT_EQ(loads, std::vector<std::string>{"Home>Level_1_2"});
    EXPECT_NE(Loading(), nullptr);

    // Complete() changes the profile in memory while the gate is closed, so the file must still
    // show the level as not completed.
    stage->Levels[0]->Complete();
    EXPECT_FALSE(SavedLevelCompleted(0, 0));
    // Runs past the two seconds that the first level of a run takes to settle, so the next load
    // does not overlap this one.
    RunFor(2.5);
    // Starting the next load opens the gate and writes the held-back change at once: both checks
    // below pass before another frame runs.
    scenes.LoadScene("Home");
    EXPECT_FALSE(Profile().IsSaveDisabled());
    EXPECT_TRUE(SavedLevelCompleted(0, 0));
    RunFor(0.1);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(Loading(), nullptr);
    EXPECT_EQ(loads.back(), "Level_1_2>Home");
}

TEST_F(SceneManagerTest, TheFirstLevelOfARunSettlesTwoSecondsLaterOnesATenth) {
    const std::shared_ptr<Stage> stage = Progress().Stages[0];
    scenes.LoadGameScene(stage, stage->Levels[0]);
    EXPECT_NEAR(SecondsUntilUncovered(), 2.0, 0.05);
    EXPECT_TRUE(scenes.FirstTimeGameSceneLoaded());
    // The first load set the flag checked above, so this one takes the short wait of about 0.1 s,
    // or six frames.
    scenes.LoadGameScene(stage, stage->Levels[1]);
    EXPECT_NEAR(SecondsUntilUncovered(), 0.1, 0.05);
}

TEST_F(SceneManagerTest, TheSecondOfTwoLoadsInOneFrameIsTheOnlyOneToFinish) {
    scenes.LoadScene("Heaven");
    // Requested before a frame has run, so "Heaven" never becomes active: it leaves a start event
    // but no done event, and the recorded load goes straight from "Home" to "Hell".
    scenes.LoadScene("Hell");
    RunFor(0.1);
    EXPECT_EQ(ActiveScene(), "Hell");
    EXPECT_EQ(loads, std::vector<std::string>{"Home>Hell"});
    const std::vector<std::string> expected{"LoadSceneStart_Heaven", "LoadSceneStart_Hell", "LoadSceneDone_Hell"};
    std::vector<std::string> sceneEvents;
    // Other events reach the same sender, so only the scene-loading names are compared.
    for (const auto& name : analytics)
        if (name.starts_with("LoadScene")) sceneEvents.push_back(name);
    EXPECT_EQ(sceneEvents, expected);
    EXPECT_EQ(Loading(), nullptr);
}

TEST_F(SceneManagerTest, FailingCallbacksAreLoggedOnTheirOwnAndTheScreenIsUncovered) {
    // Sits between the fixture's recording listener and the counter below. The counter reaching 1
    // proves that a throwing listener does not stop those added after it.
    scenes.OnLoadEvent.AddListener([](const std::string&, const std::string&) { throw std::runtime_error("boom"); });
    int after = 0;
    scenes.OnLoadEvent.AddListener([&after](const std::string&, const std::string&) { ++after; });
    engine::LogCapture log;
    scenes.LoadScene("Home", [] { throw std::runtime_error("done failed"); });  // the same scene again
    RunFor(0.1);
    EXPECT_TRUE(log.Contains("Load scene Error on done [Home]done failed"));
    EXPECT_TRUE(log.Contains("Load scene Error on load event [Home]boom"));
    EXPECT_EQ(after, 1);
    EXPECT_EQ(loads, std::vector<std::string>{"Home>Home"});
    EXPECT_EQ(Loading(), nullptr);
}

// One way for a level load to fail. Make is a function because the parameter values are built
// while tests are being registered; the Level itself has to be built in the test body, once the
// fixture's environment and data exist.
struct FailedLevel {
    const char* Name;
    std::function<std::shared_ptr<Level>()> Make;
    const char* Message;
};

class SceneManagerFailedLevelTest : public SceneManagerTest, public ::testing::WithParamInterface<FailedLevel> {};

TEST_P(SceneManagerFailedLevelTest, GoesHomeWithTheSaveGateOpenAndTheScreenUncovered) {
    // Starts away from "Home", so that ending there proves the fallback really changed the scene.
    engine::Scenes::LoadScene("Heaven");
    engine::LogCapture log;
    scenes.LoadGameScene(Progress().Stages[0], GetParam().Make());
    RunFor(0.5);
    // Exactly one error with this text: the failure must be neither silent nor reported twice.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, GetParam().Message), 1);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_FALSE(Profile().IsSaveDisabled());
    EXPECT_EQ(Loading(), nullptr);
    ASSERT_FALSE(loads.empty());
    EXPECT_TRUE(loads.back().ends_with(">Home"));  // from the scene active when the fallback began
}

// The cases fail at successive points: a Level without data is rejected first, an unknown scene
// name with index 99 breaks in phase 3, and "Test", whose index is looked up from its real name,
// gets as far as phase 4.
INSTANTIATE_TEST_SUITE_P(Phases, SceneManagerFailedLevelTest,
                         ::testing::Values(FailedLevel{"NoStaticData", [] { return std::make_shared<Level>(nullptr); },
                                                       "[FATAL] Scene is Zero!"},
                                           FailedLevel{"NoSuchScene",
                                                       [] {
                                                           return std::make_shared<Level>(std::make_shared<Data::Level>(
                                                               "Nowhere", LevelType::Usual, 99));
                                                       },
                                                       "[FATAL] Load scene Error phase 3 break [Nowhere]"},
                                           FailedLevel{"NoLevelMaster",
                                                       [] {
                                                           return std::make_shared<Level>(std::make_shared<Data::Level>(
                                                               "Test", LevelType::Usual,
                                                               engine::Scenes::IndexOf("Test")));
                                                       },
                                                       "[FATAL] Load scene Error phase 4 break [Test]"}),
                         engine::CaseName());

}  // namespace
