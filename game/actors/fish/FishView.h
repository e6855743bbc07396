#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

enum class FishState : std::int32_t { Patrol = 0, Catching = 1 };

/// A patrol/catching state that turns to catching after a break; nothing else reads it.
class FishView : public engine::Behaviour {
public:
    void Update() override { TickCatchingBreakTimer(); }
    /// One frame of the break timer.
    void TickCatchingBreakTimer();
    FishState State() const { return _fishState; }

    template <class V>
    void Fields(V& v) {
        v("_catchingBreakTime", _catchingBreakTime);
        v("_fishState", _fishState);
    }

private:
    float _catchingBreakTime = 0;
    FishState _fishState = FishState::Patrol;
    float _catchingBreakTimer = 0;
};
