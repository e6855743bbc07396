/*
 * Resolves a mesh collider's named geometry through one shared source function and reports later
 * changes as shape changes.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

namespace {
MeshCollider::MeshSource meshSource = nullptr;
}  // namespace

void MeshCollider::SetMeshSource(MeshSource source) { meshSource = source; }

void MeshCollider::OnEnable() {
    // Runs before the base call; a mesh already set takes precedence over the name.
    if (!_mesh && !_meshName.empty() && meshSource) _mesh = meshSource(_meshName);
    Collider::OnEnable();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    ShapeChanged();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

}  // namespace engine
