#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/mechanisms/ExecutableBool.h"

/// A platform part that slides between its off and on places on a signal; the latest signal
/// wins, turning a running slide back.
class GameScenePlatformMoving : public engine::Behaviour {
public:
    void Awake() override;
    void Activate(bool state);

    bool IsActivate() const { return _isActivate; }

    template <class V>
    void Fields(V& v) {
        v("_executable", _executable);
        v("_moveObject", _moveObject);
        v("_deactivatePosition", _deactivatePosition);
        v("_activatePosition", _activatePosition);
        v("_moveTime", _moveTime);
        v("_isActivateOnStart", _isActivateOnStart);
        v("_isActivate", _isActivate);
    }

private:
    engine::Ref<ExecutableBool> _executable;
    engine::Ref<engine::Transform> _moveObject;
    engine::Vector3 _deactivatePosition;
    engine::Vector3 _activatePosition;
    float _moveTime = 1;
    bool _isActivateOnStart = true;
    bool _isActivate = false;
};
