#include "engine/physics/MeshCollider.h"

#include "engine/serial/ComponentTypes.h"

namespace engine {

namespace {
const bool registered = (ComponentTypes::Register<MeshCollider>("MeshCollider"), true);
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
