// A usual level with a mite goal (Level_4_4): freeing the worm is not enough; every mite on the
// fruit must be torn off too.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/level/LevelMiteController.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LevelHarness.h"

namespace {

class MiteGoalLevelTest : public engine::LevelHarness {};

// The hand tears every mite off first; the level goes on until the worm is out, and is won then.
TEST_F(MiteGoalLevelTest, TheLevelIsWonOnTheWormOnceEveryMiteIsOff) {
    long long allOff = -1;
    long long wormOut = -1;
    int maxCount = 0;
    EachFrame = [&](long long frame) {
        const LevelMiteController* mites = engine::FindObjectOfType<LevelMiteController>();
        const GameSceneWorm* worm = engine::FindObjectOfType<GameSceneWorm>();
        if (!mites || !worm) return;
        maxCount = mites->MaxCount;
        if (allOff < 0 && maxCount > 0 && mites->CountDeTouched >= maxCount) allOff = frame;
        if (wormOut < 0 && worm->IsDetached()) wormOut = frame;
    };
    const Outcome outcome = Play("Level_4_4", *SolutionOf("Level_4_4"));
    ASSERT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    EXPECT_EQ(maxCount, 5);
    ASSERT_GT(allOff, 0);
    ASSERT_GT(wormOut, allOff + 60);
    EXPECT_EQ(outcome.Frames, wormOut);
}

TEST_F(MiteGoalLevelTest, WithTheMitesLeftTheFreedWormDoesNotWin) {
    const Outcome outcome =
        Play("Level_4_4", FixturesDir() / "levels" / "Level_4_4.without-key.mites-left.input.jsonl", 60 * 20);
    EXPECT_FALSE(outcome.Completed);
    const GameSceneWorm* worm = engine::FindObjectOfType<GameSceneWorm>();
    ASSERT_NE(worm, nullptr);
    EXPECT_TRUE(worm->IsDetached());
    const LevelMiteController* mites = engine::FindObjectOfType<LevelMiteController>();
    ASSERT_NE(mites, nullptr);
    EXPECT_EQ(mites->CountDeTouched, 0);
}

}  // namespace
