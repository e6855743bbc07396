#pragma once

#include <memory>

namespace Data {
class HellBuilding;
}
namespace Core::Profile {
class Hell;
}

/// The building the hell card and the hell shop offer on a place of that type: the next level
/// of the owned one, the type's first building, or the owned last level itself; none when the
/// hell offers nothing at all or nothing of that type.
struct HellOffer {
    std::shared_ptr<Data::HellBuilding> Building;
    /// The offer list held nothing of any type.
    bool IsEmpty = true;

    static HellOffer For(const Core::Profile::Hell& hell, int buildPlaceType);
};
