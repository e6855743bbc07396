#pragma once

// The records of what happens inside a puzzle level; its start steps and its end are in
// game/core/events/LevelLifeEvents.h, the worm's and the chest's beside their raisers.

#include <memory>

#include "engine/core/Ref.h"
#include "game/actors/Mite.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/core/events/LevelLifeEvents.h"
#include "game/level/LevelEquipmentType.h"
#include "game/level/LevelMaster.h"
#include "game/level/display/GameSceneUi.h"
#include "game/mechanisms/Chest.h"
#include "game/profile/StageRecordType.h"

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile

struct LevelEquipmentSelectEvent {
    LevelEquipmentType Type = LevelEquipmentType::Hand;
};

struct LevelBonusMiteStartEvent {
    StageRecordType Type = StageRecordType::None;
};

/// The gold paid for a new time record of the bonus mite hunt.
struct LevelBonusMiteNewRecordEvent {
    int GoldGet = 0;
};

struct LevelBonusMiteEndEvent {};

struct LevelDailyMiteHuntStartEvent {
    StageRecordType Type = StageRecordType::None;
};

struct LevelDailyMiteHuntEndEvent {};

struct LevelMiteSpawnedEvent {
    engine::Ref<::Mite> Mite;
};

struct LevelMiteDetachedEvent {
    engine::Ref<::Mite> Mite;
};
