#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

/// A half-line from `origin` along the unit `direction`.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    Ray(Vector3 originValue, Vector3 directionValue) : origin(originValue), direction(directionValue.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
