#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

/// An axis-aligned box: centre and half size. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 centerValue, Vector3 size) : center(centerValue), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    constexpr bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    /// Grows to take in the point.
    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    constexpr void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }
    /// Grows the size (not the extents) by `amount` on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }
    /// True when the boxes overlap or touch.
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 a = Min(), b = Max(), c = other.Min(), d = other.Max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    /// The point of the box nearest to `point` (the point itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 point) const {
        const Vector3 lo = Min(), hi = Max();
        return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
                Mathf::Clamp(point.z, lo.z, hi.z)};
    }
    constexpr float SqrDistance(Vector3 point) const { return (point - ClosestPoint(point)).SqrMagnitude(); }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace engine
