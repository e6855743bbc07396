/*
 * Spherical interpolation and spring smoothing for Vector3. The first splits each vector into
 * length and direction and blends the two separately. The second stores nothing itself, so the
 * caller must pass the same velocity back on the next call.
 */
#include "engine/core/math/Vector3.h"

namespace engine {

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    // A zero vector has no direction to turn, so a straight lerp stands in.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const Vector3 cross = Cross(from, to);
    const float crossLength = cross.Magnitude();
    const float dot = Dot(from, to);
    const float angle = std::atan2(crossLength, dot);
    if (angle < 1e-6f) return LerpUnclamped(a, b, t);

    Vector3 axis;
    if (crossLength > 1e-6f) {
        axis = cross / crossLength;
    } else {
        // Opposite directions: any axis perpendicular to `from` will do.
        axis = Cross(from, Mathf::Abs(from.x) < 0.9f ? Right() : Up()).Normalized();
    }
    const float turned = angle * t;
    // Rotates `from` about a unit axis perpendicular to it; t = 1 lands on `to`.
    const Vector3 direction = from * std::cos(turned) + Cross(axis, from) * std::sin(turned);
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Keeps omega finite when smoothTime is 0 or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x), and is 1 when deltaTime is 0.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Shortening the gap to the target is what limits the speed.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 goal = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = goal + (change + temp) * decay;
    // Never overshoot the real target.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Zero();
    }
    return output;
}

}  // namespace engine
