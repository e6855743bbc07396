#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

/// A trigger box that sends every body inside it straight away from its centre.
class ReflectColliderBox : public engine::Behaviour {
public:
    void Awake() override { GetGameObject().SetLayer(_ownLayer); }
    void OnTriggerStay(engine::Collider& other) override;
    void SetEnable(bool state) { isEnable = state; }

    bool isEnable = false;

    template <class V>
    void Fields(V& v) {
        v("_ownLayer", _ownLayer);
        v("_reflectPower", _reflectPower);
        v("isEnable", isEnable);
    }

private:
    int _ownLayer = 24;
    float _reflectPower = 0;
};
