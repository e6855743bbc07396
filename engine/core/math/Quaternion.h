#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

/// A rotation as a unit quaternion. Euler angles are degrees applied z, then x, then y
/// (R = Ry * Rx * Rz on column vectors); positive turns follow the left-hand rule, so
/// Euler(0, 90, 0) turns Forward onto Right.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    /// The Euler angles of this rotation, each in [0, 360); x comes from [-90, 90].
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Angle in [0, 360]; the axis is Right for (near) identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// Turns Forward onto `forward` with Up kept as close to `up` as it can; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest rotation turning `from` onto `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Degrees between the two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised lerp the short way round, t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from towards to by at most maxDegrees, never past it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    /// Unit length; identity for a zero quaternion.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
};

/// a * b applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// Rotates the vector.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }

/// The same rotation within a small tolerance (q and -q are equal).
constexpr bool operator==(Quaternion a, Quaternion b) { return Mathf::Abs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f; }

}  // namespace engine
