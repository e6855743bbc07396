#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    /// Interpolated from the mesh's uv and uv2 for mesh colliders that carry them, else zero.
    Vector2 textureCoord;
    Vector2 textureCoord2;
    int triangleIndex = -1;

    /// The rigidbody's transform when there is one, else the collider's.
    Transform* GetTransform() const;
};

}  // namespace engine
