/*
 * Checks how a Canvas shown by a camera gets its rectangle and its place in the world, and when it
 * falls back to being a screen overlay. Canvas units are screen pixels, and CanvasToWorldMatrix
 * carries them onto a plane in front of the camera. The tests go from pixel to world and back
 * through the camera to prove that the two agree.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using CanvasTest = testing::UiFixture;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CanvasTest, ACameraCanvasCoversItsCamerasRectAndFallsBackToTheScreen) {
    Camera& camera = MakeCamera("Camera", {0, 0, -10});
    camera.SetRect({0.5f, 0, 0.5f, 1});  // the right half of the screen
    Canvas& canvas = MakeCameraCanvas("Canvas", camera, 5);
    EXPECT_EQ(canvas.ViewCamera(), &camera);
    // On the 1080 x 1920 screen the right half is 540 wide and starts at x = 540, so its centre is
    // at 540 + 270 = 810.
    EXPECT_EQ(canvas.Rect().Size(), Vector2(540, 1920));
    ExpectNear(canvas.Rect().Position(), {810, 960, 0});

    // A disabled camera draws nothing: the canvas is an overlay of the whole screen again.
    camera.SetEnabled(false);
    canvas.Refresh();
    EXPECT_EQ(canvas.ViewCamera(), nullptr);
    EXPECT_EQ(canvas.Rect().Size(), Vector2(1080, 1920));
    EXPECT_EQ(canvas.CanvasToWorldMatrix(), Matrix4x4::Identity());
    // Enabling the camera again makes the render mode the only reason left for having no view
    // camera.
    camera.SetEnabled(true);
    canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas.ViewCamera(), nullptr);
}

TEST_F(CanvasTest, ItsPixelsLieOnTheCamerasPlaneWhereTheCameraShowsThem) {
    Camera& perspective = MakeCamera("Perspective", {1, 2, -10});
    Camera& orthographic = MakeCamera("Orthographic", {0, 0, -10});
    orthographic.SetOrthographic(true);
    // Filling only a quarter of the screen makes the camera's pixel rectangle differ from the
    // screen's.
    orthographic.SetRect({0, 0, 0.5f, 0.5f});
    for (Camera* camera : {&perspective, &orthographic}) {
        SCOPED_TRACE(camera->GetGameObject().Name());
        Canvas& canvas = MakeCameraCanvas("Canvas", *camera, 7);
        const Matrix4x4 toWorld = canvas.CanvasToWorldMatrix();
        const Rect pixels = camera->PixelRect();
        // The cameras are not rotated, so the centre pixel lies straight ahead, 7 units along z.
        ExpectNear(toWorld.MultiplyPoint3x4({pixels.Center().x, pixels.Center().y, 0}),
                   camera->GetTransform().Position() + Vector3(0, 0, 7));
        for (Vector2 point : {pixels.Min(), pixels.Max(), pixels.Center(), Vector2(pixels.x + 100, pixels.y + 300)}) {
            const Vector3 onPlane = toWorld.MultiplyPoint3x4({point.x, point.y, 0});
            // The projected z is the depth from the camera and must equal the plane distance at
            // the corners as well as the centre. The tolerance is wider because x and y are in
            // pixels.
            ExpectNear(camera->WorldToScreenPoint(onPlane), {point.x, point.y, 7}, 2e-2f);
            Vector2 back;
            ASSERT_TRUE(canvas.ScreenToCanvasPoint(point, back));
            EXPECT_NEAR(back.x, point.x, 2e-2f);
            EXPECT_NEAR(back.y, point.y, 2e-2f);
        }
        // Depth in the canvas goes away from the camera.
        EXPECT_GT(camera->WorldToScreenPoint(toWorld.MultiplyPoint3x4({pixels.x, pixels.y, 10})).z, 7.0f);
        Vector2 ignored;
        // Five pixels past the right edge is outside the camera's rectangle, so no canvas point is
        // reported.
        EXPECT_FALSE(canvas.ScreenToCanvasPoint({pixels.XMax() + 5, pixels.y + 5}, ignored));
        Destroy(&canvas.GetGameObject());
    }
}

}  // namespace
}  // namespace engine
