#pragma once

#include "game/core/time/TimeManager.h"

namespace Core::Profile {

/// The game clock's Unix seconds, the time base of every stored timer; 0 before the clock exists.
inline long long NowUnixSeconds() {
    TimeManager* clock = Manager<TimeManager>::Instance();
    return clock ? clock->NowUnixSeconds() : 0;
}

}  // namespace Core::Profile
