#pragma once

#include <cmath>

// Length-based operations written once for Vector2, Vector3 and Vector4.
namespace engine::VectorOps {

/// Unit length, or zero for a (near) zero vector.
template <class V>
V Normalized(V v) {
    const float m = v.Magnitude();
    return m > 1e-5f ? v / m : V{};
}

/// Steps towards target by at most maxDistanceDelta, never past it.
template <class V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
    const V delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta * (maxDistanceDelta / distance);
}

/// v shortened to maxLength if longer.
template <class V>
V ClampMagnitude(V v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

}  // namespace engine::VectorOps
