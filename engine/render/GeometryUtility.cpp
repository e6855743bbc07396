/*
 * Builds a camera's six view planes in world space and tests boxes against them. Each plane is
 * written in camera space first, where it has a simple form, then rotated and shifted by the
 * camera's transform.
 */
#include "engine/render/GeometryUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

Plane Normalised(Vector3 normal, float distance) {
    const float length = normal.Magnitude();
    return length > 0 ? Plane{normal / length, distance / length} : Plane{normal, distance};
}

}  // namespace

void GeometryUtility::CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& planes) {
    // The planes in the camera's own space (+z ahead), then turned and moved into the world.
    const float nearPlane = camera.NearClipPlane(), farPlane = camera.FarClipPlane();
    if (camera.Orthographic()) {
        const float halfHeight = camera.OrthographicSize(), halfWidth = halfHeight * camera.Aspect();
        planes = {Plane{{1, 0, 0}, halfWidth},   Plane{{-1, 0, 0}, halfWidth}, Plane{{0, 1, 0}, halfHeight},
                  Plane{{0, -1, 0}, halfHeight}, Plane{{0, 0, 1}, -nearPlane}, Plane{{0, 0, -1}, farPlane}};
    } else {
        // Side planes pass through the eye, so their distance is 0. At 90 degrees ty is 1, and the
        // point (0, -1, 1) lies exactly on the bottom plane.
        const float ty = std::tan(camera.FieldOfView() * Mathf::Deg2Rad * 0.5f), tx = ty * camera.Aspect();
        planes = {Normalised({1, 0, tx}, 0),  Normalised({-1, 0, tx}, 0),   Normalised({0, 1, ty}, 0),
                  Normalised({0, -1, ty}, 0), Plane{{0, 0, 1}, -nearPlane}, Plane{{0, 0, -1}, farPlane}};
    }
    const Transform& transform = camera.GetTransform();
    const Quaternion rotation = transform.Rotation();
    const Vector3 origin = transform.Position();
    for (Plane& plane : planes) {
        plane.normal = rotation * plane.normal;
        // Uses the normal already turned into the world, so the rotation must come first. An
        // unrotated camera at z = -10 with near 0.3 gets -0.3 + 10 = 9.7, which is zero at z =
        // -9.7.
        plane.distance -= Vector3::Dot(plane.normal, origin);
    }
}

bool GeometryUtility::TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The box's corner furthest along the normal decides whether any of it is inside.
        const Vector3 e = bounds.extents;
        const float reach =
            std::fabs(plane.normal.x) * e.x + std::fabs(plane.normal.y) * e.y + std::fabs(plane.normal.z) * e.z;
        // Rejects only a box wholly behind one plane; as planes are tested singly, a box outside
        // near a corner can still pass.
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
