/*
 * Waits until a shelf with something on its handle has been turned past a dead angle, then freezes
 * its body and lets a tween finish the turn. Start stores the up direction of _attachRigid, and
 * FixedUpdate measures the body's up direction against it. _lock is set on the snap and not
 * cleared here, so the tween starts once.
 */
#include "game/mechanisms/GameSceneShelfRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/mechanisms/ShelfEffects.h"

void GameSceneShelfRotate::Start() {
    if (engine::Rigidbody* handle = _attachRigid.Get()) _startRotation = handle->GetTransform().Up();
}

float GameSceneShelfRotate::SnapTime(float a) const {
    const float power = std::abs(_magnetMovePower) > 1e-6f ? std::abs(_magnetMovePower) : 1e-6f;
    // With the defaults, a shelf already turned by 6 degrees needs |30 - 6| / 0.2 = 120 seconds.
    return std::max(std::abs(_magnetRotationMinAngle - a) / power, MinimumSnapTime);
}

void GameSceneShelfRotate::FixedUpdate() {
    if (_magnetRotationMinAngle == 0) return;
    engine::Rigidbody* body = _bodyRigid.Get();
    AttachPlaceV2* handle = _attachPlace.Get();
    if (!body) return;
    const engine::Vector3 up = body->GetTransform().Up();
    const float lengths = up.Magnitude() * _startRotation.Magnitude();
    // If Start found no handle body, _startRotation has no length and the angle reads as 0.
    const float a = lengths < 1e-15f ? 0.0f : engine::Vector3::Angle(up, _startRotation);
    if (_lock || std::abs(a) <= std::abs(_magnetMinimalAngleMove) || !handle || handle->AttachList.empty()) return;
    body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    _lock = true;
    const engine::Vector3 own = GetTransform().EulerAngles();
    // Wraps a negative snap angle into the full circle: -30 becomes 330.
    const float z = engine::Mathf::Repeat(_magnetRotationMinAngle, 360);
    engine::Tweens::Rotate(body->GetTransform(), {own.x, own.y, z}, SnapTime(a), engine::RotateMode::Fast)
        .SetUpdate(engine::UpdateType::PhysicsStep)
        .OnComplete([self = engine::Ref<GameSceneShelfRotate>(this)] {
            if (!self) return;
            const engine::Transform* corner = self->_corner.Get();
            PlayShelfSnap(self->_hitParticle, corner ? corner->Position() : self->GetTransform().Position());
        });
}
