#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/app/AppHost.h"
#include "engine/app/AppOptions.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Runs the game's Test scene with real GL through SDL's off-screen driver and reads its
// screenshot back.
TEST(ScreenshotTest, TheTestSceneDrawsItsMeshSpriteLineAndTextWhereTheyStand) {
    ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    environment.Set("SDL_AUDIODRIVER", "dummy");
    TempFolder folder;
    AppOptions options;
    options.Frames = 30;
    options.DataDir = (folder / "data").string();
    options.Screenshot = (folder / "out.png").string();
    LogCapture log;
    ASSERT_EQ(AppHost::Run(options, [](World&) { Scenes::LoadScene("Test"); }), 0);
    if (log.Contains("running headless")) GTEST_SKIP() << "no off-screen GL here";

    std::ifstream file(options.Screenshot, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string error;
    auto shot = Texture2D::Decode(bytes.str(), error);
    ASSERT_TRUE(shot) << error;
    ASSERT_EQ(shot->Width(), 540);
    ASSERT_EQ(shot->Height(), 960);

    // The view is 10 units high at the origin: a unit is 96 pixels, (0, 0) is (270, 480).
    struct Probe {
        const char* what;
        int x, y;
        Color32 expected;
    } probes[] = {{"box", 155, 672, {255, 0, 0, 255}},    {"sprite", 385, 672, {0, 255, 0, 255}},
                  {"line", 270, 288, {0, 0, 255, 255}},   {"background", 270, 100, {48, 77, 120, 255}},
                  {"between", 270, 672, {48, 77, 120, 255}}};
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const Color32 got = shot->GetPixel(probe.x, probe.y);
        EXPECT_NEAR(got.r, probe.expected.r, 3);
        EXPECT_NEAR(got.g, probe.expected.g, 3);
        EXPECT_NEAR(got.b, probe.expected.b, 3);
    }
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
