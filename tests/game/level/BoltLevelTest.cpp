// Level_3_2's bolt is out of the pointer's reach and too stiff for a plain drag: these cases take
// each of the two rules away and show that the level then falls to a way round its key steps.

#include <functional>
#include <gtest/gtest.h>
#include <utility>

#include "engine/core/World.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/input/GameSceneCatcher.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LevelHarness.h"

namespace {

class BoltLevelTest : public engine::LevelHarness {
protected:
    /// Runs `change` once, after the level's first frame (when its components have started).
    void AfterStart(std::function<void()> change) {
        EachFrame = [change = std::move(change)](long long frame) {
            if (frame == 1) change();
        };
    }
};

// The crane hook's own pull (its component's move power) is what draws the bolt out: with a
// plain drag handler's pull the bolt settles half a unit out and the hook stays in the cage.
TEST_F(BoltLevelTest, WithAPlainDragsPullTheHookCannotPopTheBolt) {
    AfterStart([] {
        GameSceneHook* hook = engine::FindObjectOfType<GameSceneHook>();
        ASSERT_NE(hook, nullptr);
        hook->Drag()->SetMovePower(10);
    });
    const Outcome outcome = Play("Level_3_2", *SolutionOf("Level_3_2"), 60 * 30);
    EXPECT_FALSE(outcome.Completed && outcome.IsWin) << "won after " << outcome.Frames << " frames";
}

// The knob's attach sphere is all that keeps the pointer off it: made draggable, the knob is
// pulled out by hand and the hook's part of the puzzle is skipped.
TEST_F(BoltLevelTest, AKnobThePointerMayDragLetsTheBoltBePulledByHand) {
    AfterStart([] {
        GameSceneAttachSphere* knob = engine::FindObjectOfType<GameSceneAttachSphere>();
        ASSERT_NE(knob, nullptr);
        knob->GetComponent<DragHandlerV2>()->IsEnable = true;
    });
    const Outcome outcome =
        Play("Level_3_2", FixturesDir() / "levels" / "Level_3_2.without-key.knob-by-hand.input.jsonl", 60 * 30);
    EXPECT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
}

}  // namespace
