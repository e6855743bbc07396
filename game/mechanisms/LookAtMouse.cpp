/*
 * Turns objects toward the pointer by measuring its angle on screen, clamping it when limits are
 * on, and blending part of the way there each frame. One component sets its transform, the other
 * hands the turn to a rigidbody.
 */
#include "game/mechanisms/LookAtMouse.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {

/// Degrees from the object's place on screen to the pointer, in (-180, 180].
float PointerAngle(const engine::Camera& camera, engine::Vector3 at) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(at);
    const engine::Vector3 pointer = engine::Input::MousePosition();
    // A pointer 100 pixels right of the object and 100 above it gives 45 degrees.
    return std::atan2(pointer.y - screen.y, pointer.x - screen.x) * engine::Mathf::Rad2Deg;
}

}  // namespace

void LookAtMouse::Update() {
    const engine::Camera* camera = _mainCamera.Get();
    if (!_isEnable || !camera) return;
    engine::Transform& t = GetTransform();
    float a = PointerAngle(*camera, t.Position()) + _offset;
    // The offset is already in the angle, so the limits bound the final aim.
    if (_useLimits) LimitRotationAngle(a);
    // At speed 5 and a 0.02 s frame the blend factor is 0.1, about a tenth of the remaining turn.
    t.SetRotation(engine::Quaternion::Lerp(t.Rotation(), engine::Quaternion::Euler(0, 0, a),
                                           _rotationSpeed * engine::Time::DeltaTime()));
}

void LookAtMousePhys::Update() {
    const engine::Camera* camera = _mainCamera.Get();
    engine::Rigidbody* body = _rigid.Get();
    if (!_isEnable || !camera || !body) return;
    float a = PointerAngle(*camera, body->GetTransform().Position());
    if (_useLimits) LimitRotationAngle(a);
    body->MoveRotation(engine::Quaternion::Lerp(body->GetTransform().Rotation(), engine::Quaternion::Euler(0, 0, a),
                                                _rotationSpeed * engine::Time::DeltaTime()));
}
