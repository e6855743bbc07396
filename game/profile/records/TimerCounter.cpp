#include "game/profile/records/TimerCounter.h"

#include "game/profile/TimerCounter.h"

namespace Dto::Profile {

TimerCounter TimerCounter::Convert(const Core::Profile::TimerCounter& counter) {
    TimerCounter saved;
    saved.Timers.emplace();
    // Writing runs the refill first, so the file holds the stock (and start) as of the save.
    for (const auto& timer : counter.Timers) {
        const int capacity = timer->CalculateCurrentCapacity();
        saved.Timers->push_back({static_cast<int>(timer->Type), timer->Start, timer->Period, capacity,
                                 timer->MaxCapacity, timer->IsResetOnFull});
    }
    return saved;
}

}  // namespace Dto::Profile
