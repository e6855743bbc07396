#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/SpringJoint.h"
#include "game/mechanisms/input/GameSceneCatcher.h"

/// A catcher on a spring: slack while the player drags it, then the spring regains strength
/// (slowly while the catcher holds something, fast while empty, turning it back to rest).
class GameSceneSpringAttacher : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_joint", _joint);
        v("_catcher", _catcher);
        v("_corrugationDef", _corrugationDef);
        v("_springBackPower", _springBackPower);
        v("_springBackPowerEmpty", _springBackPowerEmpty);
        v("_springEmpty", _springEmpty);
        v("_powerMultiply", _powerMultiply);
        v("_spring", _spring);
        v("_length", _length);
        v("_distancesLimit", _distancesLimit);
    }

private:
    engine::Ref<engine::SpringJoint> _joint;
    engine::Ref<GameSceneCatcher> _catcher;
    engine::Ref<engine::GameObject> _corrugationDef;
    float _springBackPower = 5;
    float _springBackPowerEmpty = 1000;
    float _springEmpty = 1000;
    float _powerMultiply = 2;
    float _spring = 100;
    float _length = 1;
    float _distancesLimit = -1;
    engine::Quaternion _startRotation = engine::Quaternion::Identity();
};
