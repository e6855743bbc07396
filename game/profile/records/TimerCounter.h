/*
 * Declares the saved form of the timers, a single list of plain values that Convert fills from the
 * live counter.
 */
#pragma once

#include <vector>

#include "game/profile/records/SavedList.h"

namespace Core::Profile {
class TimerCounter;
}

namespace Dto::Profile {

struct Timer {
    // The live timer's enum value as a number, so renumbering that enum would change what existing
    // saves mean.
    int Type = 0;
    long long Start = 0;
    int Period = 0;
    int Capacity = 0;
    int MaxCapacity = 0;
    bool IsResetOnFull = false;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Start", Start);
        v("Period", Period);
        v("Capacity", Capacity);
        v("MaxCapacity", MaxCapacity);
        v("IsResetOnFull", IsResetOnFull);
    }
};

struct TimerCounter {
    SavedList<Timer> Timers;

    static TimerCounter Convert(const Core::Profile::TimerCounter& counter);

    template <class V>
    void Fields(V& v) {
        v("Timers", Timers);
    }
};

}  // namespace Dto::Profile
