#include "engine/physics/BoxCollider.h"

#include "engine/serial/ComponentTypes.h"

namespace engine {

namespace {
const bool registered = (ComponentTypes::Register<BoxCollider>("BoxCollider"), true);
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

}  // namespace engine
