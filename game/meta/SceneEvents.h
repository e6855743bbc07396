#pragma once

// The records of the judgement, heaven and hell scenes and their shops.

#include <memory>

#include "game/meta/judgement/JudgeType.h"

namespace Core::Profile {
class Worm;
}  // namespace Core::Profile
namespace Data {
class HeavenBuilding;
class HellBuilding;
}  // namespace Data

struct JudgeWormAppearEvent {
    std::shared_ptr<Core::Profile::Worm> Worm;
};

struct JudgeWormEvent {
    std::shared_ptr<Core::Profile::Worm> Worm;
    JudgeType Type = JudgeType::Trick;
};

struct HeavenViewBuildingEvent {
    std::shared_ptr<const Data::HeavenBuilding> building;
};

struct HellViewBuildEvent {
    std::shared_ptr<const Data::HellBuilding> building;
};
