/*
 * Defines the saved form of the New Year event.
 */
#pragma once

namespace Dto::Profile {

// Convert relies on this member order; swapping the two timers would still compile.
struct NewYearEvent {
    int PrizeGot = 0;
    long long Timer = 0;
    long long TimerNextPrize = 0;
    /// The live record's last stage.
    int LastLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("PrizeGot", PrizeGot);
        v("Timer", Timer);
        v("TimerNextPrize", TimerNextPrize);
        v("LastLevel", LastLevel);
    }
};

}  // namespace Dto::Profile
