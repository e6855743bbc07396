/*
 * Kicks a fish that touches the zone's sensor. The sensor's enter and exit events keep _fish up to
 * date, and FixedUpdate reads it to set the body's velocity whenever the cool-down has run out.
 */
#include "game/actors/fish/FishBurst.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/actors/fish/Fish.h"
#include "game/mechanisms/input/Interaction.h"

void FishBurst::Start() {
    Interaction* sensor = _interaction.Get();
    if (!sensor) return;
    _enterToken = sensor->OnCollisionEnterEvent.AddListener([this](Interaction* other) { OnEnter(other); });
    _exitToken = sensor->OnCollisionExitEvent.AddListener([this](Interaction* other) { OnExit(other); });
}

void FishBurst::OnDestroy() {
    if (Interaction* sensor = _interaction.Get()) {
        sensor->OnCollisionEnterEvent.RemoveListener(_enterToken);
        sensor->OnCollisionExitEvent.RemoveListener(_exitToken);
    }
}

void FishBurst::OnEnter(Interaction* other) {
    if (!other) return;
    if (Fish* fish = other->GetGameObject().GetComponentInParent<Fish>()) _fish = fish;
}

void FishBurst::OnExit(Interaction* other) {
    // Only the remembered fish clears the slot, so another one leaving does not end its stay.
    if (other && _fish && other->GetGameObject().GetComponentInParent<Fish>() == _fish.Get()) _fish = nullptr;
}

void FishBurst::FixedUpdate() {
    Fish* fish = _fish.Get();
    if (!Enable || !fish || engine::Time::GameTime() < _coolDownTime) return;
    // The kick replaces the old velocity: a power of 500 with a 0.02 s step gives a speed of 10.
    if (engine::Rigidbody* body = fish->Body())
        body->SetVelocity(GetTransform().Up() * _power * engine::Time::FixedDeltaTime());
    _coolDownTime = engine::Time::GameTime() + _coolDown;
}
