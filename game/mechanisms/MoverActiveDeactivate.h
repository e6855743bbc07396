#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

/// Eases its object toward the place of its current state, each frame; in local mode a loop
/// flips the state on arrival. The delay is counted down but does not hold the motion.
class MoverActiveDeactivate : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void SetState(bool state);
    void SetReversState() {
        _timer = 0;
        _isActivate = !_isActivate;
    }
    void SetLoop(bool loop) { IsLoop = loop; }
    void SetDelay(float delay) { _delay = _delayTimer = delay; }
    void Move();

    bool IsActivate() const { return _isActivate; }

    bool IsLocal = false;
    bool OverrrideDeactivatePlace = true;
    engine::Vector3 ActivatePlace;
    engine::Vector3 DeactivatePlace;
    float TimeMove = 0;
    bool IsLoop = false;

    template <class V>
    void Fields(V& v) {
        v("IsLocal", IsLocal);
        v("OverrrideDeactivatePlace", OverrrideDeactivatePlace);
        v("ActivatePlace", ActivatePlace);
        v("DeactivatePlace", DeactivatePlace);
        v("TimeMove", TimeMove);
        v("IsLoop", IsLoop);
        v("_timer", _timer);
        v("_isActivate", _isActivate);
        v("_delay", _delay);
        v("_delayTimer", _delayTimer);
    }

private:
    float _timer = 0;
    bool _isActivate = false;
    float _delay = 0;
    float _delayTimer = 0;
};
