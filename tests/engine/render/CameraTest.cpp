/*
 * Checks the camera's conversions between world, viewport and screen points, its matrices and
 * rays, and the lookup of cameras in the world. Screen points are in pixels from the bottom left,
 * viewport points run from 0 to 1, and in both z is the distance in front of the camera in world
 * units. The expected numbers rest on the 540 by 960 screen set by the fixture.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DeviceFacts.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // The screen size is static and feeds each projection. It gives an aspect of 540 / 960 =
    // 0.5625.
    CameraTest() { DeviceFacts::SetScreenSize(540, 960); }
    ~CameraTest() override { DeviceFacts::Reset(); }

    Camera* MakeCamera(const std::string& name, Vector3 position, const std::string& tag = "MainCamera") {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Camera>();
    }

    World world;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, PerspectiveMapsWorldToScreenAndBack) {
    Camera* camera = MakeCamera("camera", {0, 0, -10});
    EXPECT_EQ(camera->PixelWidth(), 540);
    EXPECT_EQ(camera->PixelHeight(), 960);
    // The camera looks along +z from z = -10, so the origin lies 10 in front of it, at the centre
    // of the screen (270, 480).
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {270, 480, 10});
    // The top edge of a 60 degree view at depth 10.
    const float top = std::tan(30 * Mathf::Deg2Rad) * 10;
    ExpectNear(camera->WorldToScreenPoint({0, top, 0}), {270, 960, 10});
    // The half width is the half height times the aspect: about 5.77 * 0.5625 = 3.25 at depth 10.
    ExpectNear(camera->WorldToViewportPoint({top * 540.0f / 960.0f, 0, 0}), {1, 0.5f, 10});
    for (Vector3 screen : {Vector3(0, 0, 5), Vector3(100, 700, 12), Vector3(540, 960, 1)})
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 1e-2f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera* camera = MakeCamera("camera", {1, 2, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    // The camera is at y = 2 with a half height of 5, so y = 7 is the top edge. Depth is 3 - (-10)
    // = 13 and does not affect x or y.
    ExpectNear(camera->WorldToViewportPoint({1, 7, 3}), {0.5f, 1, 13});
    // The bottom right corner is half a width to the right, 1 + 2.8125, and half a height down, 2
    // - 5 = -3.
    ExpectNear(camera->ScreenToWorldPoint({540, 0, 10}), {1 + 5 * 540.0f / 960.0f, -3, 0});
    const Ray ray = camera->ScreenPointToRay({0, 0, 0});
    // Orthographic rays are parallel, so even one from the corner points straight ahead.
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, TheViewportFollowsTheCameraRect) {
    Camera* camera = MakeCamera("camera", {});
    // The rect is a fraction of the screen, here its right half: 270 pixels wide, starting at x =
    // 270.
    camera->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera->PixelWidth(), 270);
    ExpectNear(camera->ViewportToScreenPoint({0, 0.5f, 1}), {270, 480, 1});
    // The offset is removed before scaling: (405 - 270) / 270 = 0.5, and 240 / 960 = 0.25.
    ExpectNear(camera->ScreenToViewportPoint({405, 240, 2}), {0.5f, 0.25f, 2});
}

TEST_F(CameraTest, MatricesAgreeWithThePointConversions) {
    Camera* camera = MakeCamera("camera", {2, 1, -8});
    camera->GetTransform().SetEulerAngles({10, 20, 0});
    const Vector3 point(0.5f, -0.3f, 1);
    const Vector4 clip =
        camera->ProjectionMatrix() * (camera->WorldToCameraMatrix() * Vector4(point.x, point.y, point.z, 1));
    const Vector3 viewport = camera->WorldToViewportPoint(point);
    // After the division by w, clip coordinates run from -1 to 1; adding 1 and halving brings them
    // to the viewport's 0 to 1.
    EXPECT_NEAR((clip.x / clip.w + 1) / 2, viewport.x, 1e-4f);
    EXPECT_NEAR((clip.y / clip.w + 1) / 2, viewport.y, 1e-4f);
    // In a perspective projection w carries the view depth, which is what the viewport point
    // reports as z.
    EXPECT_NEAR(clip.w, viewport.z, 1e-4f);
}

TEST_F(CameraTest, AScreenRayHitsWhatIsDrawnUnderThePoint) {
    Camera* camera = MakeCamera("camera", {0, 0, -10});
    GameObject* box = GameObject::Create("box");
    box->GetTransform().SetPosition({2, 1, 0});
    box->AddComponent<BoxCollider>();
    const Vector3 screen = camera->WorldToScreenPoint({2, 1, 0});
    const Ray ray = camera->ScreenPointToRay(screen);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, box->GetComponent<Collider>());
    // The ray starts on the near clip plane and not at the camera's position, so nothing nearer
    // than what is drawn can be hit.
    ExpectNear(ray.origin, camera->ScreenToWorldPoint({screen.x, screen.y, camera->NearClipPlane()}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllAreOrderedByDepth) {
    Camera* ui = MakeCamera("ui", {}, "Untagged");
    ui->SetDepth(5);
    Camera* first = MakeCamera("first", {});
    Camera* second = MakeCamera("second", {});
    second->SetDepth(-1);
    // Depth plays no part in choosing the main camera: "second" has the lower depth, yet "first"
    // was created earlier. The full list below is sorted by depth.
    EXPECT_EQ(Camera::Main(), first);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{second, first, ui}));
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    DestroyImmediate(&second->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    // The disabled "first" is left out along with the destroyed "second".
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{ui});
    // The mask has one bit per layer, so 1 << 5 leaves layer 5 as the only one rendered.
    ui->SetCullingMask(1 << 5);
    EXPECT_TRUE(ui->Renders(5));
    EXPECT_FALSE(ui->Renders(0));
}

TEST_F(CameraTest, WorldPointsConvertOntoACanvasCameraPlane) {
    Camera* scene = MakeCamera("scene", {0, 0, -10});
    Camera* canvas = MakeCamera("canvas", {100, 0, -1}, "Untagged");
    canvas->SetOrthographic(true);
    canvas->SetOrthographicSize(480);
    // The origin is at the centre of the scene camera's view, so it lands at the centre of the
    // canvas camera's view, x = 100, on a plane 1 in front of z = -1, which is z = 0.
    const Vector3 onCanvas = Camera::WorldToCanvasPoint(*scene, *canvas, {0, 0, 0}, 1);
    ExpectNear(onCanvas, {100, 0, 0});
}

}  // namespace
}  // namespace engine
