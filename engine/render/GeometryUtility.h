#pragma once

#include <array>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Camera;

/// A plane by its unit normal and signed offset: a point p lies on its positive side when
/// Dot(normal, p) + distance > 0.
struct Plane {
    Vector3 normal;
    float distance = 0;

    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
};

/// Frustum tests for culling by hand: the six planes of a camera's view volume, normals
/// pointing inwards (left, right, bottom, top, near, far), and a box against them.
class GeometryUtility {
public:
    using FrustumPlanes = std::array<Plane, 6>;

    static void CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& planes);
    static FrustumPlanes CalculateFrustumPlanes(const Camera& camera) {
        FrustumPlanes planes;
        CalculateFrustumPlanes(camera, planes);
        return planes;
    }
    /// True when the box is inside or crosses every plane (a box touching the volume counts).
    static bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
};

}  // namespace engine
