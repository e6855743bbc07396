/*
 * Three-component float arithmetic for positions, directions and offsets. Length-based operations
 * go through the VectorOps templates, and SlerpUnclamped and SmoothDamp are defined in
 * Vector3.cpp. Slerp and Lerp clamp t and then call their unclamped forms, while ProjectOnPlane
 * subtracts what Project returns. The Vector2 constructor that takes a Vector3 is defined after
 * the struct, so this header and Vector2.h include each other.
 */
#pragma once

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/VectorOps.h"

namespace engine {

/// A 3D vector or point in the left-handed, y-up, +z-forward world. `==` is exact.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(float xValue, float yValue) : x(xValue), y(yValue) {}
    /// z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    // Indices 0 and 1 are x and y; every other index gives z, with no range check.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Spares the square root when lengths are only compared, against a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit length, or zero for a (near) zero vector.
    Vector3 Normalized() const { return VectorOps::Normalized(*this); }
    void Normalize() { *this = Normalized(); }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross(Right, Up) = Forward in this left-handed space.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Swapping a and b flips the sign of the result, and parallel vectors give zero. Its
        // length is |a| * |b| * sin(angle), which Angle relies on.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
    // t is not limited: 0 gives a, 1 gives b, and 2 goes the same distance again beyond b.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        return VectorOps::MoveTowards(current, target, maxDistanceDelta);
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) { return VectorOps::ClampMagnitude(v, maxLength); }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// Unsigned angle in degrees, 0 when either is zero.
    static float Angle(Vector3 from, Vector3 to) {
        // The cross length and the dot share the factor |from| * |to|, so the inputs need not be
        // unit length. atan2 also stays accurate near 0 and 180 degrees, where acos of a dot loses
        // precision.
        return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
    }
    /// Angle in degrees, signed by which side of the plane normal to `axis` the turn goes.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // From Forward to Right about Up, the cross is (0, 1, 0) and its dot with Up is 1, so the
        // angle is +90. Reversing either the turn or the axis gives -90.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    // Expects a unit normal; one of length 2 would make the d * normal part four times too large.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        const float d = -2.0f * Dot(normal, direction);
        return {direction.x + d * normal.x, direction.y + d * normal.y, direction.z + d * normal.z};
    }
    /// The part of v along onNormal (zero for a zero normal).
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    /// Turns the direction along the great circle and lerps the length, t clamped.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Critically damped spring towards target; `velocity` carries state between calls.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

// A Vector2 plus a Vector3 is ambiguous, since either side could convert; convert one explicitly.
constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& v, float s) { return v = v * s; }
constexpr Vector3& operator/=(Vector3& v, float s) { return v = v / s; }
constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Has to follow the struct because it reads members of Vector3.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

inline Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    // Guards the division below. The limit applies to the squared length, so it means a length of
    // about 3.2e-8.
    if (sqr < 1e-15f) return Zero();
    // Dividing by the squared length lets onNormal have other lengths than 1: (3, 4, 0) on (0, 2,
    // 0) gives 8 / 4 = 2, hence (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

// A zero normal projects to zero, so v comes back unchanged.
inline Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

inline Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

}  // namespace engine
