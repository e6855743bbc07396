/*
 * Picks the building offered on a place from the hell's available ones, adding an owned building's
 * own data only when that list has none of its type.
 */
#include "game/meta/hell/HellOffer.h"

#include <algorithm>

#include "game/profile/Hell.h"

HellOffer HellOffer::For(const Core::Profile::Hell& hell, int buildPlaceType) {
    auto list = hell.GetAvailableBuildBuilding();
    const auto ofType = [buildPlaceType](const auto& building) {
        return building && building->BuildingType() == buildPlaceType;
    };
    // An owned building at its last level is offered as itself.
    for (const auto& owned : hell.Buildings)
        if (owned->Static && owned->Static->BuildingType() == buildPlaceType &&
            std::none_of(list.begin(), list.end(), ofType))
            list.push_back(owned->Static);
    const auto found = std::find_if(list.begin(), list.end(), ofType);
    // Emptiness is judged after that addition; a null building can still come with IsEmpty false,
    // when only other types are on offer.
    return {found == list.end() ? nullptr : *found, list.empty()};
}
