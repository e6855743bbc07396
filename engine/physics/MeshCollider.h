#pragma once

#include <memory>
#include <string>
#include <string_view>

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

    /// Turns a mesh name of a scene file ("Sphere") into its geometry; null for an unknown name.
    using MeshSource = std::shared_ptr<const CollisionMesh> (*)(std::string_view name);
    /// Filled by a higher layer that owns the meshes; without it named meshes stay empty.
    static void SetMeshSource(MeshSource source);

    /// A mesh named in the scene file is looked up here, before the shape is first built.
    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("convex", _convex);
        v("sharedMesh", _meshName);
    }

private:
    bool _convex = false;
    std::string _meshName;
    std::shared_ptr<const CollisionMesh> _mesh;
};

}  // namespace engine
