#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

class GameSceneWorm;

/// Wriggles a worm from side to side: a push along x that reverses every `_timer` seconds.
class GameSceneWormWave : public engine::Behaviour {
public:
    float Dir() const { return _dir; }
    engine::Rigidbody* Rig() const { return _rig.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_worm", _worm);
        v("_power", _power);
        v("_timer", _timer);
    }

protected:
    void Start() override { StartRoutine(Begin()); }

public:
    void Update() override;

private:
    engine::Routine Begin();

    engine::Ref<GameSceneWorm> _worm;
    float _power = 0;
    float _timer = 1;
    engine::Ref<engine::Rigidbody> _rig;
    float _time = 0;
    float _dir = 1;
};
