#pragma once

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

/// The plane geometry the crossbow, its arrow and its aiming dots share.
namespace AimMath {

/// The direction normalised, or zero when it is too short to have one.
inline engine::Vector3 Direction(const engine::Vector3& v) {
    return v.Magnitude() > 0.00001f ? v.Normalized() : engine::Vector3();
}

/// The turn about z that points an object's up axis along `r`.
inline engine::Quaternion UpAlong(const engine::Vector3& r) {
    return engine::Quaternion::Euler({0, 0, std::atan2(r.y, r.x) * engine::Mathf::Rad2Deg - 90});
}

/// The crossbow's aim about z for a pointer offset `d` from its rotator: 0 straight up, 90 to
/// the right.
inline float AimAngle(const engine::Vector3& d) {
    const engine::Vector3 n = Direction({d.x, d.y, 0});
    return 90 - std::atan2(n.y, n.x) * engine::Mathf::Rad2Deg;
}

/// Distance in the level's plane.
inline float PlanarDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace AimMath
