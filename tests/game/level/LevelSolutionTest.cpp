// Every level scene with a solution script beside it is played through and must be won; each
// runs as a test case of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LevelHarness.h"

namespace {

class LevelSolutionTest : public engine::LevelHarness, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelSolutionTest, EndsInAWin) {
    const std::string scene = GetParam();
    const Outcome outcome = Play(scene, *SolutionOf(scene));
    ASSERT_TRUE(outcome.Completed) << scene << " not completed after " << outcome.Frames << " frames";
    EXPECT_TRUE(outcome.IsWin);
    const auto level = LevelOf(scene);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsCompleted);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSolutionTest, ::testing::ValuesIn(engine::LevelHarness::ScenesWithSolutions()),
                         [](const auto& tested) { return tested.param; });

class LevelHarnessTest : public engine::LevelHarness {};

TEST_F(LevelHarnessTest, ALevelIsWonThroughTheSkipButtonsRewardedVideo) {
    const Outcome outcome = Play("Level_1_3", *SolutionOf("Level_1_3"));
    EXPECT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    EXPECT_EQ(outcome.Loads, std::vector<std::string>{"Level_1_3"});
    // The button slides in 8.5 s after the start; the script presses it at frame 700.
    EXPECT_GT(outcome.Frames, 700);
}

TEST_F(LevelHarnessTest, ARestartReloadsTheLevelWithoutChangingTheProfile) {
    const Outcome outcome = Play("Level_1_4", *SolutionOf("Level_1_4"));
    EXPECT_TRUE(outcome.Completed && outcome.IsWin);
    EXPECT_EQ(outcome.Loads, (std::vector<std::string>{"Level_1_4", "Level_1_4"}));
    ASSERT_EQ(outcome.ProfileAtLoads.size(), 2u);
    EXPECT_FALSE(outcome.ProfileAtLoads[0].empty());
    EXPECT_EQ(outcome.ProfileAtLoads[0], outcome.ProfileAtLoads[1]);
}

}  // namespace
