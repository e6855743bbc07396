#pragma once

// The records of a puzzle level's life: its start steps, its end, and what happens inside it.

#include <memory>

#include "engine/core/Ref.h"
#include "game/actors/Mite.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/level/LevelEquipmentType.h"
#include "game/level/LevelMaster.h"
#include "game/level/display/GameSceneUi.h"
#include "game/profile/StageRecordType.h"

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile
class Chest;

struct LevelPrepareEvent {
    std::shared_ptr<Core::Profile::Stage> Stage;
    std::shared_ptr<Core::Profile::Level> Level;
    engine::Ref<GameSceneUi> Ui;
    engine::Ref<LevelMaster> Master;

    LevelPrepareEvent(engine::Ref<LevelMaster> master, engine::Ref<GameSceneUi> ui,
                      std::shared_ptr<Core::Profile::Stage> stage, std::shared_ptr<Core::Profile::Level> level)
        : Stage(std::move(stage)), Level(std::move(level)), Ui(ui), Master(master) {}
};

struct LevelControllerInitializeEvent {
    engine::Ref<LevelMaster> Master;
};

struct LevelCreateGoalsEvent {
    engine::Ref<LevelMaster> Master;
};

struct LevelPreStartEvent {
    engine::Ref<LevelMaster> Master;
    engine::Ref<GameSceneUi> Ui;
};

struct LevelStartEvent {
    std::shared_ptr<Core::Profile::Stage> Stage;
    std::shared_ptr<Core::Profile::Level> Level;
    engine::Ref<GameSceneUi> Ui;
    engine::Ref<LevelMaster> Master;

    LevelStartEvent(engine::Ref<LevelMaster> master, engine::Ref<GameSceneUi> ui,
                    std::shared_ptr<Core::Profile::Stage> stage, std::shared_ptr<Core::Profile::Level> level)
        : Stage(std::move(stage)), Level(std::move(level)), Ui(ui), Master(master) {}
};

struct LevelCompleteEvent {
    std::shared_ptr<Core::Profile::Stage> Stage;
    std::shared_ptr<Core::Profile::Level> Level;
    bool IsWin = false;
};

struct LevelEndEvent {
    std::shared_ptr<Core::Profile::Stage> Stage;
    std::shared_ptr<Core::Profile::Level> Level;
    bool IsWin = false;
};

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

struct LevelWormDetachedEvent {
    engine::Ref<GameSceneWorm> Worm;
};

struct LevelChestOpenEvent {
    engine::Ref<::Chest> Chest;
};
