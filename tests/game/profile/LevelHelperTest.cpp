/*
 * Checks where the game goes next after a level, with the road map switched on and off, and that
 * the snake arena learns its mode. The fixture rewrites the settings before the game reads them,
 * and puts a recording navigator in place of real navigation, so most tests only compare the list
 * of requested destinations. The arena test loads its scene for real and needs a frame to pass.
 */
#include "game/profile/LevelHelper.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "game/app/GameMasterManager.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/profile/Player.h"
#include "tests/support/GameEnvironment.h"
#include "tests/support/RecordingNavigator.h"

namespace {

using Core::Profile::Stage;

/// A game started in "Home" with the shipped data, the road-map switch as the parameter says.
class LevelHelperTest : public ::testing::TestWithParam<bool> {
protected:
    LevelHelperTest() {
        std::string settings = engine::Assets::ReadText("Worm/Data/GameSettingsData").value();
        // Whatever the shipped switch says.
        for (const std::string shipped : {"\"_showRoadMap\": false", "\"_showRoadMap\": true"})
            if (const auto at = settings.find(shipped); at != std::string::npos)
                settings.replace(at, shipped.size(), GetParam() ? "\"_showRoadMap\": true" : "\"_showRoadMap\": false");
        // Has to be mounted before the managers are created below, since they would otherwise read
        // the shipped switch.
        engine::Assets::Mount("Worm/Data/GameSettingsData", settings);
        world.Time().FixedDeltaTime = 0.01f;
        engine::Scenes::LoadScene("Home");
        Manager<GameMasterManager>::Instance();
        Core::Profile::Progress::SetNavigator(&navigator);
        // The first stage is done and holds a freed worm waiting for the judgement.
        Stage& first = *Progress().Stages[0];
        // With the first stage complete the next level is the first of stage two, and the freed
        // worm is what makes a judgement due when the road map is on.
        first.Complete();
        first.AddWorm(WormColorType::Purple, 1);
    }
    ~LevelHelperTest() override {
        // The navigator is a member of this fixture but is held statically, so it must be detached
        // before it is destroyed.
        Core::Profile::Progress::SetNavigator(nullptr);
        engine::Assets::ClearMounts();
    }
    Core::Profile::Progress& Progress() { return Manager<GameMasterManager>::Instance()->CurrentPlayer().Progress; }

    engine::GameEnvironment environment;
    engine::World world;
    engine::RecordingNavigator navigator;
};

TEST_P(LevelHelperTest, TheRoadMapSwitchPicksTheContinuation) {
    const bool roadMap = GetParam();
    LevelHelper::ContinueOrShowRoadMapOrJudgmentOrHome();
    LevelHelper::ContinueOrShowRoadMapOrJudgment();
    LevelHelper::ContinueOrShowRoadMapFromJudgment();
    const std::string next = "level Stage_2/Level_2_1";
    // With the road map on, the first two calls stop at the waiting judgement. The third comes
    // from there and goes on to the map instead of back again. With it off, all three go straight
    // to the next level.
    const std::vector<std::string> expected =
        roadMap ? std::vector<std::string>{"scene Judgement", "scene Judgement", "roadmap none"}
                : std::vector<std::string>{next, next, next};
    EXPECT_EQ(navigator.Calls, expected);
}

TEST_P(LevelHelperTest, NextLevelNeedsBothStageAndLevel) {
    engine::LogCapture log;
    LevelHelper::NextStageOrLevel(Progress().Stages[1], nullptr);
    // A missing level must stop the call before it navigates, leaving just the error in the log.
    EXPECT_TRUE(navigator.Calls.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "stage or level data not exist "), 1);
}

TEST_P(LevelHelperTest, TheSnakeArenaKnowsItsModeWhenItsSceneIsLoaded) {
    for (const bool rating : {true, false}) {
        LevelHelper::PlaySnake(rating);
        // The scene change takes effect during a frame, so the active scene can be checked only
        // afterwards.
        world.RunFrame(1.0f / 60.0f);
        ASSERT_EQ(world.ActiveScene().Name, "Snake");
        EXPECT_EQ(engine::FindObjectOfType<SnakeLevelMaster>()->IsRating, rating);
    }
}

INSTANTIATE_TEST_SUITE_P(RoadMap, LevelHelperTest, ::testing::Bool(),
                         [](const auto& tested) { return tested.param ? "On" : "Off"; });

}  // namespace
