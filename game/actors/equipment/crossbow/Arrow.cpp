/*
 * Switches an arrow between being pinned in its slot and flying under physics. One flag decides:
 * while it is set, Update rewrites the local position and rotation every frame. For a shot, call
 * Unfreeze before MoveForward, or the pinning would undo the flight; ResetArrowSettings ends the
 * cycle.
 */
#include "game/actors/equipment/crossbow/Arrow.h"

#include "engine/core/Transform.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttach.h"

void Arrow::Awake() {
    _startPos = GetTransform().LocalPosition();
    _startPosition = _startPos;
    // Read before a shot can alter them, so that the reset can put them back.
    if (const engine::Rigidbody* body = _rigidbody.Get()) _defaultConstraints = body->Constraints();
    _freeze = true;
}

void Arrow::Update() {
    if (!_freeze) return;
    GetTransform().SetLocalPosition(_startPos);
    GetTransform().SetLocalRotation(engine::Quaternion::Identity());
}

bool Arrow::HoldsCatch() const {
    // Only this effect type counts as a grip; with any other effect, or none, the answer is false.
    const auto* attach = dynamic_cast<const ArrowEffectAttach*>(_effect.Get());
    return attach && attach->HasAttachedObject();
}

void Arrow::PlayHitSound() {
    // With a catch on the grip, collisions make no hit sound.
    if (HoldsCatch()) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOrReplayTrack(_currentAudioTrack, _hitClip);
}

void Arrow::Unfreeze() {
    _freeze = false;
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(false);
}

void Arrow::MoveForward(float speed) {
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetVelocity(body->GetTransform().Up() * speed);
}

void Arrow::SaveStartTransform() { _startPosition = GetTransform().LocalPosition(); }

void Arrow::ResetArrowSettings() {
    _freeze = true;
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetIsKinematic(true);
        body->SetInertiaTensor({1, 1, 1});
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetConstraints(_defaultConstraints);
    }
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(_startPosition);
    // Taking the parent's world rotation leaves the arrow with no local turn.
    transform.SetRotation(transform.Parent() ? transform.Parent()->Rotation() : engine::Quaternion::Identity());
}

void Arrow::ActivateAttach() {
    if (ArrowEffect* effect = _effect.Get()) effect->Activate();
}

void Arrow::DeactivateAttach() {
    if (ArrowEffect* effect = _effect.Get()) effect->Deactivate();
}

void Arrow::OnDestroy() {
    if (_currentAudioTrack) _currentAudioTrack->DestroyTrack();
}
