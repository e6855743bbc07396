/*
 * Copies the live heaven into its saved form, keeping the counters as they are and reducing
 * buildings and butterflies to an id plus their own state.
 */
#include "game/profile/records/Heaven.h"

#include "game/profile/Heaven.h"

namespace Dto::Profile {

Heaven Heaven::Convert(const Core::Profile::Heaven& heaven) {
    Heaven saved;
    saved.Level = heaven.Level;
    saved.CurrentExp = heaven.CurrentExp;
    saved.Circles = heaven.Circles;
    saved.Buildings.emplace();
    // Each building must already be bound to its static record, since the id is read from there.
    for (const auto& building : heaven.Buildings) saved.Buildings->push_back({building->Static->Id(), building->Equip});
    saved.Butterfly.emplace();
    for (const auto& butterfly : heaven.Butterfly)
        saved.Butterfly->push_back(
            {butterfly->Static->Id(), butterfly->Count, butterfly->Level, butterfly->Seen, butterfly->LevelUpNotSeen});
    return saved;
}

}  // namespace Dto::Profile
