/*
 * Grows the push in Update and applies it in FixedUpdate to the bodies the sensor touches, with
 * _currentPower shared between the two.
 */
#include "game/mechanisms/Fan.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

void Fan::Update() {
    // With a power of 300, going past it drops the push to a random value from 0 to 150, from
    // where it grows again.
    if (_currentPower > _power) _currentPower = engine::Random::Range(0.0f, _power * 0.5f);
    else _currentPower += engine::Time::DeltaTime() * _growSpeed;
}

void Fan::FixedUpdate() {
    Interaction* sensor = _interaction.Get();
    if (!sensor) return;
    const auto& touching = sensor->Interactions();
    for (size_t i = 0; i < touching.size(); ++i) OnCollisionStayCallback(touching[i].Get());
}

void Fan::OnCollisionStayCallback(Interaction* other) {
    engine::GameObject* owner = other ? other->Owner() : nullptr;
    if (!owner) return;
    if (auto* body = owner->GetComponent<engine::Rigidbody>()) body->AddForce(Direction * _currentPower);
}
