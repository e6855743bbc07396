/*
 * Copies the live hell into its saved form, with the counters first and then one entry per
 * building.
 */
#include "game/profile/records/Hell.h"

#include "game/profile/Hell.h"

namespace Dto::Profile {

Hell Hell::Convert(const Core::Profile::Hell& hell) {
    Hell saved;
    saved.Level = hell.Level;
    saved.CurrentExp = hell.CurrentExp;
    saved.Circles = hell.Circles;
    saved.Buildings.emplace();
    for (const auto& building : hell.Buildings) {
        // Type, level and id come from the static record; only the build flag and the two times
        // are the live building's own.
        const Data::HellBuilding& data = *building->Static;
        saved.Buildings->push_back({data.BuildingType(), building->IsBuild, building->BuildEndTime,
                                    building->LastCheckTime, data.Level(), data.Id()});
    }
    return saved;
}

}  // namespace Dto::Profile
