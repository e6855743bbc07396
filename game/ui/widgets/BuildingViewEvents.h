#pragma once

// The records of a heaven or hell building the player looked at in its scene; the badge lists
// hear them, the scenes raise them.

#include <memory>

namespace Data {
class HeavenBuilding;
class HellBuilding;
}  // namespace Data

struct HeavenViewBuildingEvent {
    std::shared_ptr<const Data::HeavenBuilding> building;
};

struct HellViewBuildEvent {
    std::shared_ptr<const Data::HellBuilding> building;
};
