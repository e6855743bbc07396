/*
 * Each fixed step casts a ray from the checker along its up axis and, when the collider hit
 * carries a `ReflectionSurface`, moves the arrow's body and reports the bounce. That raises a flag
 * which blocks further casts until `Update` has counted the delay out in frame time.
 */
#include "game/actors/equipment/crossbow/ArrowRicochet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/equipment/crossbow/AimMath.h"
#include "game/actors/equipment/crossbow/ReflectionSurface.h"

void ArrowRicochet::FixedUpdate() {
    if (_reflectDelayIsActive) return;
    const engine::Transform* checker = _reflectPointChecker.Get();
    engine::Rigidbody* body = _rigidbody.Get();
    if (!checker || !body) return;
    const engine::Vector3 d = AimMath::Direction(checker->Up());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(checker->Position(), d, hit, _reflectCheckDistance)) return;
    if (!hit.collider || !hit.collider->GetGameObject().GetComponent<ReflectionSurface>()) return;
    const engine::Vector3 r = engine::Vector3::Reflect(d, hit.normal);
    body->GetTransform().SetPositionAndRotation(hit.point, AimMath::UpAlong(r));
    if (AudioManager* audio = Manager<AudioManager>::Instance())
        audio->PlayOrReplayTrack(_currentAudioTrack, _ricochetClip);
    // Set before the listeners run, so they already see the delay as active.
    _reflectDelayIsActive = true;
    Reflected.Invoke();
}

void ArrowRicochet::Update() {
    if (_reflectDelayIsActive) CountReflectDelayTimer();
}

void ArrowRicochet::CountReflectDelayTimer() {
    _reflectDelayTimer += engine::Time::DeltaTime();
    // With 0.1 s and frames of 0.03 s the fourth frame ends the delay; the surplus is dropped.
    if (_reflectDelayTimer < _reflectDelayTime) return;
    _reflectDelayTimer = 0;
    _reflectDelayIsActive = false;
}

void ArrowRicochet::OnDestroy() {
    if (_currentAudioTrack) _currentAudioTrack->DestroyTrack();
}
