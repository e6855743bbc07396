/*
 * Two-component float arithmetic passed by value. Unit length, stepping and length limits go
 * through the VectorOps templates, while Angle and Reflect build on Dot and on the 2D cross term
 * x1 * y2 - y1 * x2. Vector2 and Vector3 convert into each other, so the two headers include one
 * another: Vector3 is only declared ahead of the struct, and the closing include brings in the
 * body of the converting constructor.
 */
#pragma once

#include "engine/core/math/Mathf.h"
#include "engine/core/math/VectorOps.h"

namespace engine {

// Enough for a constructor that takes a reference; its body reads v.x and v.y and so waits until
// Vector3 is complete.
struct Vector3;

/// A 2D vector or point. `==` is exact.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
    /// Drops z.
    constexpr Vector2(const Vector3& v);

    // Index 0 is x and every other index gives y, with no range check.
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    constexpr float& operator[](int i) { return i == 0 ? x : y; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// Unit length, or zero for a (near) zero vector.
    Vector2 Normalized() const { return VectorOps::Normalized(*this); }
    void Normalize() { *this = Normalized(); }

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    // A t outside 0..1 runs past the ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        return VectorOps::MoveTowards(current, target, maxDistanceDelta);
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) { return VectorOps::ClampMagnitude(v, maxLength); }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    /// Unsigned angle in degrees, 0 when either is zero.
    static float Angle(Vector2 from, Vector2 to) {
        // Both atan2 arguments grow with the two lengths, so neither vector has to be unit length.
        // (2, 0) to (0, 3) gives atan2(6, 0), which is 90 degrees.
        return std::atan2(Mathf::Abs(from.x * to.y - from.y * to.x), Dot(from, to)) * Mathf::Rad2Deg;
    }
    /// Angle in degrees, positive when `to` is counter-clockwise (x towards y) of `from`.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // From (1, 0) to (0, -1) the cross term is -1, so 90 becomes -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    /// `v` turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // The normal must be unit length. For direction (1, -1) and normal (0, 1) the dot is -1, d is
    // 2 and the result is (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        const float d = -2.0f * Dot(normal, direction);
        return {direction.x + d * normal.x, direction.y + d * normal.y};
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
// A zero s gives infinite or NaN components.
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& v, float s) { return v = v * s; }
constexpr Vector2& operator/=(Vector2& v, float s) { return v = v / s; }
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace engine

// Vector3 completes the Vector2(Vector3) constructor.
#include "engine/core/math/Vector3.h"
