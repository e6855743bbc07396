#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "game/mechanisms/pipes/PipeSystem.h"

class Fish;

/// A fish sucked into a network takes its pipe look, cannot bite on the way, rides faster than
/// the network carries, and is shot out at the end.
class PipeFishBehaviour : public engine::Behaviour {
public:
    static constexpr float PushDelay = 0.01f;

    void Start() override;
    void LateUpdate() override;
    void OnStartMoveObjectEvent(PipeSystem::Attach* obj);
    void OnEndMoveObjectEvent(PipeSystem::Attach* j);
    void EndMove(PipeSystem::Attach* obj) { OnEndMoveObjectEvent(obj); }

    const std::vector<engine::Ref<Fish>>& FishList() const { return _fishList; }

    template <class V>
    void Fields(V& v) {
        v("_pipeSystem", _pipeSystem);
        v("_pushPower", _pushPower);
        v("_maxSpeedInPipe", _maxSpeedInPipe);
    }

private:
    engine::Routine PushOut(engine::Ref<Fish> fish, engine::Vector3 force);

    engine::Ref<PipeSystem> _pipeSystem;
    float _pushPower = 100;
    float _maxSpeedInPipe = 15;
    std::vector<engine::Ref<Fish>> _fishList;
};
