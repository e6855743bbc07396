/*
 * Setters that store a capsule's dimensions, then report the shape change.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Clamped to a valid axis: -1 becomes 0 and 5 becomes 2.
    _direction = direction < 0 ? 0 : (direction > 2 ? 2 : direction);
    ShapeChanged();
}

}  // namespace engine
