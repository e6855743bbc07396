/*
 * Builds rotations from Euler angles, an axis or directions, reads them back, and blends between
 * them. A quaternion and its negation are the same rotation, so the blends flip one operand when
 * needed and Angle ignores the sign of w. Directions are normalised on entry, and degenerate input
 * such as a zero vector falls back to identity. The basis, direction and blend paths end in
 * Normalized(), which keeps rounding from building up.
 */
#include "engine/core/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Below this cos(x) the y and z turns share one axis and only their sum or difference is
// defined. The angles are read in double, so only the float noise of the quaternion itself
// (about 1e-7) needs to count as exact lock; doing so moves the rotation by under 1e-4 degrees.
constexpr double GimbalCos = 1e-6;

// Negative angles wrap upwards: -90 degrees comes out as 270.
float WrapDegrees(double radians) { return Mathf::Repeat(static_cast<float>(radians * Mathf::Rad2Deg), 360.0f); }

// The rotation whose matrix has the orthonormal columns right, up, forward.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // For a rotation matrix trace + 1 is 4w², so a positive trace means |w| > 0.5 and s = 1 / (4w)
    // is well conditioned. Identity has trace 3, s = 0.25 and w = 1.
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz multiplied out.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::EulerAngles() const {
    // Normalising here in double lets a quaternion that has drifted from unit length still be read
    // correctly.
    const double norm = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (norm == 0.0) return Vector3::Zero();
    const double qx = x / norm, qy = y / norm, qz = z / norm, qw = w / norm;
    // The entries of R = Ry * Rx * Rz that the angles are read from.
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double r02 = 2.0 * (qx * qz + qw * qy);
    const double r10 = 2.0 * (qx * qy + qw * qz);
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double r12 = 2.0 * (qy * qz - qw * qx);
    const double r20 = 2.0 * (qx * qz - qw * qy);
    const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // r02 and r22 are cos(x) times the sine and cosine of y, so their length is |cos(x)|. Being
    // non-negative, it confines x to [-90, 90].
    const double cosX = std::hypot(r02, r22);
    const double angleX = std::atan2(-r12, cosX);
    double angleY, angleZ;
    if (cosX > GimbalCos) {
        angleY = std::atan2(r02, r22);
        angleZ = std::atan2(r10, r11);
    } else {
        // At lock the whole shared turn goes to y, with z set to 0: Euler(90, 30, 10) reads back
        // as about (90, 20, 0), which is the same rotation.
        angleY = std::atan2(-r20, r00);
        angleZ = 0.0;
    }
    return {WrapDegrees(angleX), WrapDegrees(angleY), WrapDegrees(angleZ)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return Identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalized();
    const Vector3 v{q.x, q.y, q.z};
    const float s = v.Magnitude();
    // The length s is never negative, so the half angle lies in [0, 180] degrees. A negative w
    // gives more than 180: a 270 degree turn has w = -0.7071, half angle 135, and reads back as
    // 270.
    angle = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    axis = s > 1e-6f ? v / s : Vector3::Right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    // The operand order matters: Up x Forward gives Right, while swapping them would point the
    // axis the other way. The length shrinks to zero when up is parallel to f or is itself zero.
    const Vector3 right = Vector3::Cross(up, f);
    const float rightLength = right.Magnitude();
    // Up along forward leaves the roll undefined: take the shortest turn instead.
    if (rightLength < 1e-6f) return FromToRotation(Vector3::Forward(), f);
    const Vector3 r = right / rightLength;
    // Up is rebuilt from the other two axes because the caller's need not be perpendicular to f,
    // and FromBasis requires orthonormal columns.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float d = Vector3::Dot(a, b);
    // Near -1 both the cross product and 1 + d vanish, leaving no axis to normalise. The helper
    // axis below is switched when a lies close to x, so that the cross product keeps a usable
    // length.
    if (d < -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis perpendicular to `from`.
        const Vector3 axis = Vector3::Cross(a, Mathf::Abs(a.x) < 0.9f ? Vector3::Right() : Vector3::Up()).Normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The vector (cross, 1 + dot) already points along the half-angle quaternion, so normalising
    // replaces the trigonometry. At 90 degrees the cross has length 1 and w is 1, which normalises
    // to 0.7071 each.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

// Dividing by the squared length makes this a true inverse for any non-zero length; for unit
// length it is just the conjugate.
Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqr = Dot(q, q);
    if (sqr == 0.0f) return Identity();
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // atan2 of the relative rotation stays accurate for small angles, where acos does not.
    const Quaternion r = Inverse(a) * b;
    const float s = Vector3{r.x, r.y, r.z}.Magnitude();
    // Taking |w| treats r and -r alike, which keeps the result in [0, 180].
    return 2.0f * std::atan2(s, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    // A negative dot means the blend would go the long way round; negating b keeps its rotation
    // and picks the shorter arc.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // Close together, the sine used as divisor below tends to zero. Under about 3.6 degrees apart
    // the straight blend is practically the same.
    if (cosine > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta = std::acos(Mathf::Min(cosine, 1.0f));
    const float sine = std::sin(theta);
    // The weights give constant turning speed: at t = 0 they are 1 and 0, at t = 1 they are 0 and
    // 1.
    const float wa = std::sin((1.0f - t) * theta) / sine;
    const float wb = std::sin(t * theta) / sine;
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Repeated from the slerp path because Lerp arrives here directly.
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    const float u = 1.0f - t;
    return Quaternion{u * a.x + t * b.x, u * a.y + t * b.y, u * a.z + t * b.z, u * a.w + t * b.w}.Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below.
    if (angle == 0.0f) return to;
    // The share of the way to go: 90 degrees apart with maxDegrees 30 gives t = 1/3. A negative
    // maxDegrees gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

}  // namespace engine
