#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {

/// A mesh as a convex hull (`convex`) or as its triangles. Triangles suit static and kinematic
/// colliders only; on a dynamic body a triangle mesh collides as its convex hull.
class MeshCollider : public Collider {
public:
    bool Convex() const { return _convex; }
    void SetConvex(bool convex);
    const std::shared_ptr<const CollisionMesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("convex", _convex);
    }

private:
    bool _convex = false;
    std::shared_ptr<const CollisionMesh> _mesh;
};

}  // namespace engine
