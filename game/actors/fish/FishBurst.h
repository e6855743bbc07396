#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Fish;
class Interaction;

/// A kick zone in the water: throws a fish inside it along the zone's up axis, at most once
/// per cool-down.
class FishBurst : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    bool Enable = true;
    Fish* Inside() const { return _fish.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_interaction", _interaction);
        v("_power", _power);
        v("_coolDown", _coolDown);
    }

private:
    void OnEnter(Interaction* other);
    void OnExit(Interaction* other);

    engine::Ref<Interaction> _interaction;
    float _power = 0;
    float _coolDown = 0;
    engine::Ref<Fish> _fish;
    float _coolDownTime = 0;
    int _enterToken = 0, _exitToken = 0;
};
