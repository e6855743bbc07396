#include <filesystem>
#include <gtest/gtest.h>

#include "engine/app/AppHost.h"
#include "engine/app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "tests/support/SceneShot.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Runs the game's Test scene with real GL through SDL's off-screen driver and reads its
// screenshot back.
TEST(ScreenshotTest, TheTestSceneDrawsItsMeshSpriteLineAndTextWhereTheyStand) {
    const std::shared_ptr<Texture2D> shot = ShootScene("Test", 30);
    if (!shot && !HasFailure()) GTEST_SKIP() << "no off-screen GL here";
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 540);
    ASSERT_EQ(shot->Height(), 960);

    // The view is 10 units high at the origin: a unit is 96 pixels, (0, 0) is (270, 480).
    ExpectPixels(*shot, {{"box", 155, 672, {255, 0, 0, 255}},
                         {"sprite", 385, 672, {0, 255, 0, 255}},
                         {"line", 270, 288, {0, 0, 255, 255}},
                         {"background", 270, 100, {48, 77, 120, 255}},
                         {"between", 270, 672, {48, 77, 120, 255}}});
    // The yellow label, 30 pixels below the middle: its glyphs cover a good part of its box,
    // and nothing yellow shows outside it.
    int inside = 0, outside = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            const Color32 p = shot->GetPixel(x, y);
            if (!(p.r > 200 && p.g > 200 && p.b < 80)) continue;
            (x > 70 && x < 470 && y > 400 && y < 500 ? inside : outside)++;
        }
    EXPECT_GT(inside, 1500);
    EXPECT_EQ(outside, 0);
}

TEST(ScreenshotTest, AHeadlessRunSaysItHasNoPixels) {
    TempFolder folder;
    AppOptions options;
    options.Headless = true;
    options.Frames = 2;
    options.DataDir = (folder / "data").string();
    options.Screenshot = (folder / "out.png").string();
    LogCapture log;
    AppHost::Run(options, {});
    EXPECT_TRUE(log.Contains("No screenshot"));
    EXPECT_FALSE(std::filesystem::exists(options.Screenshot));
}

}  // namespace
}  // namespace engine
