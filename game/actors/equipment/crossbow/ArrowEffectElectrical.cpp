/*
 * Pushes the pushable objects its sensor touches, up to a fixed number per activation. Activate
 * refills the count, and each push uses one up.
 */
#include "game/actors/equipment/crossbow/ArrowEffectElectrical.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/actors/IPushable.h"
#include "game/mechanisms/input/Interaction.h"

void ArrowEffectElectrical::Start() {
    if (Interaction* sensor = _interaction.Get())
        _enterToken = sensor->OnCollisionEnterEvent.AddListener([this](Interaction* other) { OnContact(other); });
}

void ArrowEffectElectrical::OnDestroy() {
    if (Interaction* sensor = _interaction.Get()) sensor->OnCollisionEnterEvent.RemoveListener(_enterToken);
}

void ArrowEffectElectrical::Activate() {
    _enable = true;
    _pushed = _maxPushed;
}

void ArrowEffectElectrical::OnContact(Interaction* other) {
    if (!_enable || _pushed <= 0 || !other) return;
    engine::GameObject* owner = other->Owner();
    // A contact without an owner, or with one that cannot be pushed, returns early and costs
    // nothing from the count.
    if (!owner) {
        engine::Log::Error("no owner" + other->GetGameObject().Name());
        return;
    }
    IPushable* pushable = owner->GetComponent<IPushable>();
    if (!pushable) return;
    const engine::Vector3 p = GetTransform().Position();
    auto jitter = [] { return static_cast<float>(engine::Random::Range(-2, 2)); };
    const float rx = jitter(), ry = jitter(), rz = jitter();
    pushable->Push({(p.x + rx) * _pushPower, (p.y + ry) * _pushPower, (p.z + rz) * _pushPower});
    // The event fires once per activation: with a count of 2, the second push reaches 0 and fires
    // it, and later contacts stop at the first check.
    if (--_pushed == 0) _onPushedAllEvent.Invoke();
}
