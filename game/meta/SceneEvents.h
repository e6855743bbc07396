#pragma once

// The records of the judgement scene. A viewed heaven or hell building is told with the records
// of game/ui/widgets/BuildingViewEvents.h, which the badges hear.

#include <memory>

#include "game/meta/judgement/JudgeType.h"

namespace Core::Profile {
class Worm;
}  // namespace Core::Profile

struct JudgeWormAppearEvent {
    std::shared_ptr<Core::Profile::Worm> Worm;
};

struct JudgeWormEvent {
    std::shared_ptr<Core::Profile::Worm> Worm;
    JudgeType Type = JudgeType::Trick;
};
