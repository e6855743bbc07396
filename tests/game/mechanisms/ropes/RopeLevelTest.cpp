// The rope level played by its solution script: the rope pulls the worm out by its hook and
// holds together the whole way, without shaking while it rests.

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/core/World.h"
#include "game/mechanisms/ropes/RopePart.h"
#include "game/mechanisms/ropes/RopeStickSegment.h"
#include "game/mechanisms/ropes/RopeStickSystem.h"
#include "game/mechanisms/ropes/RopeSystem.h"
#include "tests/support/LevelHarness.h"

namespace {

class RopeLevelTest : public engine::LevelHarness {};

TEST_F(RopeLevelTest, TheRopeStaysWholeAndStillWhileItPullsTheWormOut) {
    float widestLink = 0, restShake = 0, widestStick = 0;
    std::vector<engine::Vector3> restPositions(32);
    long long ropeFrames = 0;
    EachFrame = [&](long long frame) {
        auto* rope = engine::FindObjectOfType<RopeSystem>();
        auto* bridge = engine::FindObjectOfType<RopeStickSystem>();
        if (!rope || !bridge) return;
        ++ropeFrames;
        const auto& parts = rope->Parts();
        for (size_t i = 1; i < parts.size(); ++i) {
            const float link =
                engine::Vector3::Distance(parts[i - 1]->Rigid()->Position(), parts[i]->Rigid()->Position());
            widestLink = std::max(widestLink, std::isfinite(link) ? link : 1e9f);
        }
        // Settled, and not yet touched: the script's first press is at frame 240.
        if (frame > 60 && frame < 235)
            for (size_t i = 0; i < parts.size(); ++i) {
                const engine::Vector3 at = parts[i]->Rigid()->Position();
                if (frame > 61) restShake = std::max(restShake, engine::Vector3::Distance(at, restPositions[i]));
                restPositions[i] = at;
            }
        const auto& sticks = bridge->Parts();
        for (size_t i = 1; i < sticks.size(); ++i)
            widestStick = std::max(widestStick, engine::Vector3::Distance(sticks[i - 1]->Rigid()->Position(),
                                                                          sticks[i]->Rigid()->Position()));
    };
    const Outcome outcome = Play("Level_1_4", *SolutionOf("Level_1_4"));
    EXPECT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    EXPECT_GT(ropeFrames, 200);
    // Links are 0.4 apart; pulled hard they stretch a little, never apart.
    EXPECT_LT(widestLink, 0.6f);
    // At rest no link moves more than a hair from one frame to the next.
    EXPECT_LT(restShake, 0.005f);
    EXPECT_LT(widestStick, 0.45f);
}

}  // namespace
