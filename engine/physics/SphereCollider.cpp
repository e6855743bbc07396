#include "engine/physics/SphereCollider.h"

#include "engine/serial/ComponentTypes.h"

namespace engine {

namespace {
const bool registered = (ComponentTypes::Register<SphereCollider>("SphereCollider"), true);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

}  // namespace engine
