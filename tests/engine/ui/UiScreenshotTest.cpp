#include <gtest/gtest.h>

#include "tests/support/SceneShot.h"

namespace engine {
namespace {

// The TestUi scene drawn with real GL: a sliced window with a frame, a small panel, a tiled
// strip and a drop-down over a canvas drawn by the camera between a square behind it and a
// star in front of it. Pixels are counted from the bottom; the screen is 540 x 960.
constexpr Color32 Background{48, 77, 120, 255};
constexpr Color32 PanelFill{246, 238, 222, 255};

TEST(UiScreenshotTest, SlicedImagesAndTheCameraCanvasDrawWhereTheyStand) {
    const std::shared_ptr<Texture2D> shot = ShootScene("TestUi", 20);
    if (!shot && !HasFailure()) GTEST_SKIP() << "no off-screen GL here";
    ASSERT_TRUE(shot);
    // The window spans 30 to 510 across and 565 to 895 up; its corners and outline keep the
    // sprite's pixels, where a stretched sprite would round and thicken them sevenfold.
    ExpectPixels(*shot,
                 {{"window", 270, 709, PanelFill},
                  {"window's rounded corner", 31, 894, Background},
                  {"inside the corner's curve", 40, 885, PanelFill},
                  {"window's outline", 32, 729, {60, 48, 40, 255}},
                  {"inside the outline", 40, 729, PanelFill},
                  {"frame's empty middle", 120, 639, PanelFill},
                  {"frame's edge", 72, 639, {246, 143, 44, 255}},
                  {"camera panel over the square behind it", 150, 229, {184, 209, 222, 255}},
                  {"square above the camera panel", 150, 349, {230, 77, 77, 255}},
                  {"star in front of the camera panel", 385, 239, {255, 215, 40, 255}}},
                 4);
}

TEST(UiScreenshotTest, AClickOpensTheDropDownOverTheWindow) {
    const std::shared_ptr<Texture2D> shot = ShootScene("TestUi", 20,
                                                       R"({"frame": 5, "type": "down", "x": 270, "y": 770}
{"frame": 6, "type": "up", "x": 270, "y": 770}
)");
    if (!shot && !HasFailure()) GTEST_SKIP() << "no off-screen GL here";
    ASSERT_TRUE(shot);
    // The chosen row of three, over the frame and the strip.
    ExpectPixels(*shot, {{"chosen row", 300, 657, {199, 222, 255, 255}}, {"row", 300, 720, {255, 255, 255, 255}}}, 4);
}

}  // namespace
}  // namespace engine
