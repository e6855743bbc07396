#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// The geometry a MeshCollider collides with: positions and triangles (three indices each),
/// with optional texture coordinates per vertex that ray hits report.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;

    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

}  // namespace engine
