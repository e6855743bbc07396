/*
 * Checks which boxes count as visible to a camera by building its frustum planes and testing
 * bounds against them. Small boxes are placed just inside and just outside each expected edge,
 * first for an orthographic view and then for a perspective one.
 */
#include "engine/render/GeometryUtility.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class GeometryUtilityTest : public ::testing::Test {
protected:
    GeometryUtilityTest() { DeviceFacts::SetScreenSize(540, 960); }
    ~GeometryUtilityTest() override { DeviceFacts::Reset(); }

    Camera* MakeCamera(bool orthographic) {
        GameObject* object = GameObject::Create("camera");
        // A position away from the origin makes the tests fail if the planes ignore where the
        // camera is.
        object->GetTransform().SetPosition({2, 1, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(5);
        return camera;
    }
    // The planes are computed on each call, so a camera moved or turned between checks is seen as
    // it is now. The default box reaches 0.1 to each side of its centre.
    static bool Sees(const Camera& camera, Vector3 centre, Vector3 size = {0.2f, 0.2f, 0.2f}) {
        return GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(camera), Bounds(centre, size));
    }

    World world;
};

TEST_F(GeometryUtilityTest, AnOrthographicViewVolumeIsItsBoxBetweenTheClipPlanes) {
    const Camera& camera = *MakeCamera(true);
    // 5 * 0.5625 = 2.8125, so the right edge is at x = 4.8125. A box centred 0.2 beyond it starts
    // 0.1 outside.
    const float halfWidth = 5 * camera.Aspect();
    EXPECT_TRUE(Sees(camera, {2, 1, 0}));
    EXPECT_TRUE(Sees(camera, {2 + halfWidth - 0.05f, 1, 0}));
    EXPECT_FALSE(Sees(camera, {2 + halfWidth + 0.2f, 1, 0}));
    EXPECT_FALSE(Sees(camera, {2, 1 - 5.2f, 0}));
    // A box crossing the edge counts.
    EXPECT_TRUE(Sees(camera, {2, 1 + 5.4f, 0}, {1, 1, 1}));
    // This box ends at z = -10.1, wholly behind the camera; the next one lies beyond the far clip
    // plane.
    EXPECT_FALSE(Sees(camera, {2, 1, -10.2f}));
    EXPECT_FALSE(Sees(camera, {2, 1, 1000}));
}

TEST_F(GeometryUtilityTest, APerspectiveViewVolumeWidensWithDepth) {
    Camera& camera = *MakeCamera(false);
    camera.SetFieldOfView(60);
    // About 5.77 at depth 10, where an offset of 6.07 is outside. At z = 10 the depth is 20 and
    // the half height about 11.55, so the same offset is inside.
    const float halfHeightAt10 = 10 * std::tan(30 * 3.14159265f / 180);
    EXPECT_TRUE(Sees(camera, {2, 1 + halfHeightAt10 - 0.2f, 0}));
    EXPECT_FALSE(Sees(camera, {2, 1 + halfHeightAt10 + 0.3f, 0}));
    EXPECT_TRUE(Sees(camera, {2, 1 + halfHeightAt10 + 0.3f, 10}));
    EXPECT_FALSE(Sees(camera, {2, 1, -11}));
    // Turned half round, it sees what lies behind it.
    camera.GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    EXPECT_FALSE(Sees(camera, {2, 1, 0}));
    EXPECT_TRUE(Sees(camera, {2, 1, -20}));
}

}  // namespace
}  // namespace engine
