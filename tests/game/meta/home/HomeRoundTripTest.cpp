/*
 * Plays one full trip through the real scenes: from Home into the first level, through its
 * solution to the next level, and back Home by the level's own button. The harness plays the
 * level, while a hook run before it presses the play button once Home is ready. The order of
 * loaded scenes then proves that the level was reached through Home.
 */
#include <gtest/gtest.h>
#include <optional>

#include "engine/ui/Button.h"
#include "game/app/Initialize.h"
#include "game/core/windows/WindowManager.h"
#include "game/level/display/GameSceneUi.h"
#include "game/meta/home/WindowHome.h"
#include "tests/support/LevelHarness.h"

namespace {

// The hand-over scene is static and outlives a test, so the destructor empties it again for the
// tests that follow.
class HomeRoundTripTest : public engine::LevelHarness {
protected:
    HomeRoundTripTest() { Initialize::SetHandOverScene("Home"); }
    ~HomeRoundTripTest() override { Initialize::SetHandOverScene(""); }

    static WindowHome* HomeWindow() {
        // The hook can run before a window manager exists, so its existence is checked before the
        // instance is asked for.
        return Manager<WindowManager>::IsExist() ? Manager<WindowManager>::Instance()->Get<WindowHome>() : nullptr;
    }
};

// A player launched into Home presses play, wins the first level by its solution, and from the
// next level goes home through the level's display: Home shows its window again.
TEST_F(HomeRoundTripTest, PlayWinAndComeBackHome) {
    const std::optional<std::filesystem::path> solution = SolutionOf("Level_1_1");
    ASSERT_TRUE(solution);
    bool pressed = false;
    BeforeLevel = [&] {
        WindowHome* home = HomeWindow();
        // The hook runs repeatedly. It waits until Home's window is active, and after one press it
        // does nothing more.
        if (pressed || ActiveScene() != "Home" || !home || !home->GetGameObject().ActiveSelf()) return;
        home->GetTransform().Find("Safe/Play")->GetGameObject().GetComponent<engine::Button>()->Press();
        pressed = true;
    };
    const Outcome outcome = Play("Level_1_1", *solution);
    ASSERT_TRUE(outcome.Completed);
    EXPECT_TRUE(outcome.IsWin);
    // Guards the index below, since size() - 2 is unsigned and would wrap around on a shorter
    // list.
    ASSERT_GE(outcome.Loads.size(), 2u);
    EXPECT_EQ(outcome.Loads[outcome.Loads.size() - 2], "Home");
    EXPECT_EQ(outcome.Loads.back(), "Level_1_1");
    EXPECT_TRUE(LevelOf("Level_1_1")->IsCompleted);

    ASSERT_GT(
        RunUntil([&] { return ActiveScene() == "Level_1_2" && engine::FindObjectOfType<GameSceneUi>(); }, 60 * 20), 0);
    // The condition is never met, so this simply lets the new level run on for a while before its
    // home button is pressed.
    RunUntil([] { return false; }, 30);
    engine::FindObjectOfType<GameSceneUi>()->OnClickHome();
    EXPECT_GT(
        RunUntil([&] { return ActiveScene() == "Home" && HomeWindow() && HomeWindow()->GetGameObject().ActiveSelf(); },
                 60 * 20),
        0);
}

}  // namespace
