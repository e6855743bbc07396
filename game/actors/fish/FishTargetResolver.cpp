/*
 * Drives the fish's hunting once per frame, until it has caught its prey. The target is kept in
 * the fish, not here: Scan hands it over through SetTarget, and a later Update reads it back and
 * goes on to the sound, the eyes and the attack. If the fish does not take the target, scanning
 * simply goes on.
 */
#include "game/actors/fish/FishTargetResolver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/actors/fish/Fish.h"
#include "game/core/audio/AudioManager.h"

using engine::Vector3;

void FishTargetResolver::Update() {
    Fish* fish = _fish.Get();
    if (!fish || fish->IsPrayCatch()) return;
    engine::Transform* target = fish->Target();
    if (!target) {
        fish->StopEyeFallow();
        Scan();
        return;
    }
    // The sound repeats at intervals of over two seconds: played at 10, it is due again after 12.
    if (engine::Time::GameTime() > _audioCooldown) {
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("pg_fish_aggro");
        _audioCooldown = engine::Time::GameTime() + 2;
    }
    fish->FallowEye(target);
    if (Vector3::Distance(GetTransform().Position(), target->Position()) < _jumpDistance) fish->Attack();
}

void FishTargetResolver::SetTarget(engine::Transform* target) {
    if (Fish* fish = _fish.Get()) fish->SetTarget(target);
}

void FishTargetResolver::Scan() {
    _scanTimer = 0.1f;
    const Vector3 origin = GetTransform().Position();
    // Leaving on an empty result matters, because nearest is dereferenced below without a check.
    if (engine::Physics::OverlapSphere(origin, _scanRadius, _found, 1 << PreyLayer) == 0) return;
    engine::Collider* nearest = nullptr;
    float nearestDistance = 0;
    for (engine::Collider* candidate : _found) {
        const float distance = Vector3::Distance(origin, candidate->GetTransform().Position());
        if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    _found.clear();  // no collider outlives this scan in the list
    engine::Transform& prey = nearest->GetTransform();
    const Vector3 fishPosition = _fish->GetTransform().Position();
    // The sphere was centred on this object, so the range is checked again from the fish's own
    // position.
    if (Vector3::Distance(fishPosition, prey.Position()) >= _scanRadius) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, (prey.Position() - fishPosition).Normalized(), hit)) return;
    engine::Transform* seen = hit.GetTransform();
    // Positions are compared rather than objects, so a hit 0.15 away from the prey still counts as
    // seeing it.
    if (seen && Vector3::Distance(seen->Position(), prey.Position()) <= SightTolerance) _fish->SetTarget(&prey);
}
