#pragma once

// Packing of tweened values into the four floats a tween carries.

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector4.h"

namespace engine::TweenValues {

inline Vector4 Scalar(float f) { return {f, 0.0f, 0.0f, 0.0f}; }
inline Vector4 FromColor(Color c) { return {c.r, c.g, c.b, c.a}; }
inline Color ToColor(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

/// `v` with one component replaced.
template <int Axis, class V>
V WithAxis(V v, float value) {
    v[Axis] = value;
    return v;
}

}  // namespace engine::TweenValues
