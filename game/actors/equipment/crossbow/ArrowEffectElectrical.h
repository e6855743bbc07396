#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "game/actors/equipment/crossbow/ArrowEffect.h"

class Interaction;

/// A shock on the arrow: each pushable thing its sensor touches is knocked off, up to a count
/// per shot.
class ArrowEffectElectrical : public ArrowEffect {
public:
    /// On, with every push of the shot left.
    void Activate() override;
    void Deactivate() override { _enable = false; }

    int PushesLeft() const { return _pushed; }
    bool IsEnable() const { return _enable; }
    /// After the shot's last push.
    engine::CallbackList<> _onPushedAllEvent;

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_onPushedAllEvent", _onPushedAllEvent);
        v("_interaction", _interaction);
        v("_pushPower", _pushPower);
        v("_maxPushed", _maxPushed);
    }

private:
    void OnContact(Interaction* other);

    engine::Ref<Interaction> _interaction;
    float _pushPower = 100;
    int _maxPushed = 1;
    int _pushed = 0;
    bool _enable = false;
    int _enterToken = 0;
};
