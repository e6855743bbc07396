/*
 * Checks the helpers that cast rays through the scene and those that turn screen or world points
 * into positions on a canvas. The fixture fixes the screen size, the camera and two boxes on one
 * line of sight, so expected hits and points can be worked out by hand. Ray tests compare the
 * objects hit and their order, while canvas tests build a canvas in one render mode and compare
 * positions within a small tolerance.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowBase.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Compares each axis on its own, so a failure names the axis that is off by more than 0.001.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

/// A 540 x 960 screen, the main camera at z = -10 looking along +z, a box at the origin and
/// another behind it on layer 8.
class UtilsSpaceTest : public ::testing::Test {
protected:
    // The screen size is set before the camera is made and before a test asks for a ray, since
    // center and corner are pixels of this 540 x 960 screen.
    UtilsSpaceTest() {
        engine::DeviceFacts::SetScreenSize(540, 960);
        GameObject* eye = GameObject::Create("camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        nearBox = Box("near", {0, 0, 0}, 0);
        farBox = Box("far", {0, 0, 5}, 8);
    }
    // The screen size is held statically and would otherwise carry over into tests that run later
    // in the same process.
    ~UtilsSpaceTest() override { engine::DeviceFacts::Reset(); }

    // The collider keeps its default size, one unit per side as the hit points below show, so a
    // box at z = 0 has its front face at z = -0.5.
    static GameObject* Box(const char* name, Vector3 position, int layer) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->SetLayer(layer);
        object->AddComponent<engine::BoxCollider>();
        return object;
    }
    static engine::Canvas& MakeCanvas(engine::RenderMode mode) {
        GameObject* object = GameObject::Create("Canvas");
        engine::RectTransform::Ensure(*object);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(mode);
        return *canvas;
    }

    // Declared before the pointers and built before the constructor body, which needs it in order
    // to create objects.
    engine::World world;
    engine::Camera* camera = nullptr;
    GameObject* nearBox = nullptr;
    GameObject* farBox = nullptr;
    // Half of 540 and half of 960, the pixel whose ray runs straight along +z through both boxes.
    // The corner pixel's ray passes beside them.
    const Vector3 center{270, 480, 0};
    const Vector3 corner{5, 5, 0};
};

TEST_F(UtilsSpaceTest, RaysBetweenTwoPointsReachOnlyAsFarAsTheSecond) {
    using Objects = std::vector<GameObject*>;
    EXPECT_EQ(Utils::RayCastAllFrom({0, 0, -10}, {0, 0, 10}, ~0), (Objects{nearBox, farBox}));
    // The mask has one bit per layer: 1 << 8 admits layer 8 and shuts out the near box on layer 0,
    // though it is closer.
    EXPECT_EQ(Utils::RayCastAllFrom({0, 0, -10}, {0, 0, 10}, 1 << 8), (Objects{farBox}));
    // This ray is 12 long. The near box begins after 9.5 and is hit, the far one after 14.5 and is
    // out of reach.
    EXPECT_EQ(Utils::RayCastAllFrom({0, 0, -10}, {0, 0, 2}, ~0), (Objects{nearBox}));
    // A length of 8 ends at z = -2, short of the near face at z = -0.5.
    EXPECT_TRUE(Utils::RayCastAllFrom({0, 0, -10}, {0, 0, -2}, ~0).empty());
    EXPECT_TRUE(Utils::RayCastAllFrom({0, 0, 0}, {0, 0, 0}, ~0).empty());  // no length, no hit
}

TEST_F(UtilsSpaceTest, CameraRaysGiveTheNearestHitWithinTheMaskOrReportAMiss) {
    EXPECT_EQ(Utils::RayCastAllFromCamera(camera, center, ~0), (std::vector<GameObject*>{nearBox, farBox}));
    EXPECT_EQ(Utils::RayCastFromCamera(camera, center), nearBox);
    EXPECT_EQ(Utils::RayCastFromCamera(camera, center, 1 << 8), farBox);
    EXPECT_EQ(Utils::RayCastFromCamera(camera, corner), nullptr);
    EXPECT_EQ(Utils::RayCastFromCamera(nullptr, center), nullptr);

    engine::RaycastHit hit;
    EXPECT_EQ(Utils::RayCastFromCamera(camera, center, hit), nearBox);
    EXPECT_EQ(&hit.collider->GetGameObject(), nearBox);
    ExpectNear(hit.point, {0, 0, -0.5f});
    // The same hit variable is used again, so a miss has to wipe the collider and distance left by
    // the hit before it.
    EXPECT_EQ(Utils::RayCastFromCamera(camera, corner, hit), nullptr);
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.distance, 0.0f);

    // Starts at a value neither call should yield, so both the hit and the miss must be seen to
    // overwrite it.
    Vector3 point{7, 7, 7};
    EXPECT_TRUE(Utils::RayCastFromCamera(camera, center, point, 1 << 8));
    // The far box is centred at z = 5, which puts its front face half a unit nearer the camera, at
    // 4.5.
    ExpectNear(point, {0, 0, 4.5f});
    EXPECT_FALSE(Utils::RayCastFromCamera(camera, corner, point, ~0));
    EXPECT_EQ(point, Vector3::Zero());
}

TEST_F(UtilsSpaceTest, AScreenCanvasPlacesPointsWhereTheScreenShowsThem) {
    engine::Canvas& canvas = MakeCanvas(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(camera);
    canvas.Refresh();
    ExpectNear(Utils::ScreenToUISpace(canvas, {100, 200, 0}), {100, 200, 0});
    // The origin is in the middle of the screen; a point above it shows higher up.
    ExpectNear(Utils::WorldToUISpace(canvas, {0, 0, 0}), {270, 480, 0});
    // The exact height depends on the camera's field of view, so just the direction is checked.
    EXPECT_GT(Utils::WorldToUISpace(canvas, {0, 1, 0}).y, 480.0f);
}

TEST_F(UtilsSpaceTest, ACanvasInTheSceneTakesThePointWhereTheCameraRayMeetsIt) {
    engine::Canvas& canvas = MakeCanvas(engine::RenderMode::WorldSpace);
    canvas.GetTransform().SetPosition({0, 0, 5});
    canvas.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    ExpectNear(Utils::ScreenToUISpace(canvas, center), {0, 0, 5});
    // The third number is the depth from the camera: the canvas at z = 5 lies 15 in front of an
    // eye at z = -10.
    ExpectNear(Utils::ScreenToUISpace(canvas, {100, 200, 0}), camera->ScreenToWorldPoint({100, 200, 15}));
    // The point is 10 ahead of the camera and the canvas plane 15, so its sideways offsets grow by
    // 15 / 10: x = 1 becomes 1.5 and y = 2 becomes 3.
    ExpectNear(Utils::WorldToUISpace(canvas, {1, 2, 0}), {1.5f, 3, 5});  // further along the same line of sight
}

TEST_F(UtilsSpaceTest, AWindowPlacesWorldPointsOnItsOwnCanvas) {
    engine::Canvas& canvas = MakeCanvas(engine::RenderMode::ScreenSpaceOverlay);
    auto* window = canvas.GetGameObject().AddComponent<WindowBase>();
    ExpectNear(window->GetWorldToUi({0, 0, 0}), Utils::WorldToUISpace(canvas, {0, 0, 0}));
    // This window's object was given no canvas, and the answer is then zero whatever point is
    // asked for.
    auto* bare = GameObject::Create("Bare")->AddComponent<WindowBase>();
    EXPECT_EQ(bare->GetWorldToUi({1, 2, 3}), Vector3::Zero());
}

}  // namespace
