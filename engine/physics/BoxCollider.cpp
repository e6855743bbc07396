/*
 * Stores a box's new size and reports the shape change.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

}  // namespace engine
