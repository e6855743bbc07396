#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameSceneWorm;

/// Dresses its worm in a fixed skin shortly after the level starts.
class GameSceneWormSkinSetter : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_worm", _worm);
        v("_skinId", _skinId);
    }

protected:
    void Awake() override;
    void Start() override { StartRoutine(SetLater()); }

private:
    engine::Routine SetLater();

    engine::Ref<GameSceneWorm> _worm;
    std::string _skinId;
};
