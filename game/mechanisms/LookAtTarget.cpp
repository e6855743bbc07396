/*
 * Picks an aim late in the frame, turns it into a z angle and blends the rotation toward it;
 * without an aim, or while disabled, it can blend back to the start rotation.
 */
#include "game/mechanisms/LookAtTarget.h"

#include <cmath>

#include "engine/core/Time.h"

void LookAtTarget::LateUpdate() {
    engine::Transform& t = GetTransform();
    const float factor = engine::Time::DeltaTime() * RotationSpeed;
    const engine::Transform* target = Target.Get();
    const bool noAim = Position.SqrMagnitude() < 1e-10f && !target;
    if (noAim || !IsEnable) {
        if (RotateToStart) t.SetRotation(engine::Quaternion::Lerp(t.Rotation(), _startRotation, factor));
        return;
    }
    // A nonzero Position wins over the target; the return above guarantees a target when Position
    // is near zero.
    const engine::Vector3 aim = Position.SqrMagnitude() < 1e-10f ? target->Position() : Position;
    const engine::Vector3 d = Revert ? t.Position() - aim : aim - t.Position();
    float a = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    if (_useLimits) LimitRotationAngle(a);
    _rotation = engine::Quaternion::Euler(0, 0, a);
    t.SetRotation(engine::Quaternion::Lerp(t.Rotation(), _rotation, factor));
}
