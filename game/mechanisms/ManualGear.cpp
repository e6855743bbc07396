/*
 * Each physics step compares the gear's right axis with the on-screen direction to the pointer,
 * then sets a fixed angular velocity toward it, or zero inside the dead angle. The sound goes by
 * the velocity the body has before that change.
 */
#include "game/mechanisms/ManualGear.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"

AudioManager::Track& ManualGear::SharedTrack() {
    static AudioManager::Track track;
    return track;
}

void ManualGear::Awake() {
    _mainCamera.Reset(engine::Camera::Main());
    if (engine::Rigidbody* body = _gear.Get()) body->SetCenterOfMass({});
}

void ManualGear::DeactivateRotation() {
    _isRotationAvailable = false;
    // FixedUpdate returns early once the flag is off, so the spin has to be cleared here.
    if (engine::Rigidbody* body = _gear.Get()) body->SetAngularVelocity({});
}

void ManualGear::FixedUpdate() {
    engine::Rigidbody* body = _gear.Get();
    engine::Camera* camera = _mainCamera.Get();
    if (!_isRotationAvailable || !body || !camera) return;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    const engine::Vector3 own = camera->WorldToScreenPoint(body->GetTransform().Position());
    const engine::Vector3 right = body->GetTransform().Right();
    const float vx = pointer.x - own.x, vy = pointer.y - own.y;
    const float lengths = std::sqrt(vx * vx + vy * vy) * std::sqrt(right.x * right.x + right.y * right.y);
    const float cross = vx * right.y - vy * right.x;
    float angle = 0;
    // With the pointer on the gear's centre there is no direction, so the division is skipped and
    // the angle stays 0. The clamp keeps rounding from pushing the ratio past 1, where acos gives
    // NaN.
    if (lengths >= 1e-15f)
        angle = std::acos(std::clamp((vx * right.x + vy * right.y) / lengths, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    if (cross < 0) angle = -angle;
    if (body->AngularVelocity().Magnitude() > 0.01f) {
        AudioManager::Track& track = SharedTrack();
        if (AudioManager* audio = Manager<AudioManager>::Instance()) {
            if (!track || track->IsDestroyed()) track = audio->PlayTrack(GearLoop, false);
            else if (!track->IsPlaying()) audio->PlayTrack(track, false, false);
        }
    }
    // With the right axis at (1, 0) and the pointer straight above, cross is negative and the z
    // velocity is +_rotationSpeed. A pointer exactly opposite gives cross 0 and turns with
    // -_rotationSpeed.
    if (std::abs(angle) > _minAngleToTouch)
        body->SetAngularVelocity({0, 0, _rotationSpeed * (cross >= 0 ? -1.0f : 1.0f)});
    else body->SetAngularVelocity({});
}

void ManualGear::OnDestroy() {
    if (!Manager<AudioManager>::IsExist()) return;
    if (AudioManager::Track& track = SharedTrack()) Manager<AudioManager>::Instance()->RemoveTrack(track);
}
