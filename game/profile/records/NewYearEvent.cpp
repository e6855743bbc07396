/*
 * Copies the live event into its saved form.
 */
#include "game/profile/records/NewYearEvent.h"

#include "game/profile/NewYearEvent.h"

namespace Dto::Profile {

NewYearEvent NewYearEvent::Convert(const Core::Profile::NewYearEvent& event) {
    // Filled by position: the live LastStage lands in LastLevel.
    return {event.PrizeGot, event.Timer, event.TimerNextPrize, event.LastStage};
}

}  // namespace Dto::Profile
