/*
 * Checks the loading window's fades and its spinner. The fixture shows the window once and keeps
 * references to it and its fade image, and the tests then advance the world in small frames. Two
 * of them pause game time first, so whatever still moves must be running on real time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/time/TimeManager.h"
#include "game/core/windows/WindowLoading.h"
#include "game/core/windows/WindowManager.h"
#include "tests/support/GameEnvironment.h"

namespace {

class WindowFadeTest : public ::testing::Test {
protected:
    WindowFadeTest() { world.Time().FixedDeltaTime = 0.01f; }
    // Steps in frames of 0.05 s. The small margin absorbs the rounding of the float sum, so 0.2 s
    // takes four frames and not a fifth.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world.RunFrame(0.05f);
    }

    engine::GameEnvironment environment;
    engine::World world;
    // Built from the members above in order of declaration: the environment and world must exist
    // before the window is shown, and the window before its image is fetched.
    WindowLoading& loading = *Manager<WindowManager>::Instance()->Show<WindowLoading>();
    engine::Image& image = *loading.FadeImage();
};

TEST_F(WindowFadeTest, FadesRunOnRealTimeAndUnblockThePointerOnlyAtTheEnd) {
    Manager<TimeManager>::Instance()->SetPause(true);
    int ended = 0;
    loading.FadeOut([&] { ++ended; });
    EXPECT_FLOAT_EQ(image.Alpha(), 1.0f);
    Run(0.2f);
    EXPECT_TRUE(image.RaycastTarget());
    EXPECT_LT(image.Alpha(), 1.0f);
    // Half a second has now passed in all, which is enough for the default fade to finish.
    Run(0.3f);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.0f);
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_EQ(ended, 1);

    WindowFadeSettings settings(0.2f, engine::Color(1, 0, 0, 1));
    loading.FadeIn(settings, [&] { ++ended; });
    EXPECT_FLOAT_EQ(settings.Color.a, 0.0f);  // the caller's settings are changed
    EXPECT_TRUE(image.RaycastTarget());
    Run(0.3f);
    EXPECT_FLOAT_EQ(image.Alpha(), 1.0f);
    EXPECT_EQ(ended, 2);
}

TEST_F(WindowFadeTest, PlainFadeInIsOpaqueAtOnceAndLeavesPointerBlockingAlone) {
    // Set to the opposite of what a timed fade leaves behind, so a change made by the plain one
    // would show.
    image.SetRaycastTarget(false);
    image.SetColor(engine::Color(1, 1, 1, 0));
    loading.FadeIn();
    EXPECT_EQ(image.GetColor(), engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(image.RaycastTarget());
}

TEST_F(WindowFadeTest, TheSpinnerTurnsInRealTimeWhilePaused) {
    Manager<TimeManager>::Instance()->SetPause(true);
    // The spinner is found by position, as the second child of the window in its template.
    engine::Transform& spinner = *loading.GetGameObject().GetTransform().GetChild(1);
    Run(0.2f);
    const float angle = spinner.LocalEulerAngles().z;
    Run(0.2f);
    // A clockwise turn lowers z, so the later angle is subtracted from the earlier. Passing zero
    // makes the result negative: from 20 to 326 gives -306, and adding 360 gives the true 54.
    float turned = angle - spinner.LocalEulerAngles().z;
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 270 * 0.2f, 0.5f);  // the template's 270 degrees per second, clockwise
}

}  // namespace
