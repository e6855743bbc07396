/*
 * Stores a sphere's new radius, then resizes its live shape in place or falls back to
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    if (!ResizeSphereInPlace(radius)) ShapeChanged();
}

}  // namespace engine
