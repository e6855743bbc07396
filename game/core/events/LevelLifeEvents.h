/*
 * Plain data carried by the event bus, which routes by the struct's type, so two records with the
 * same fields still reach different handlers. Profile objects are held by shared_ptr and stay
 * alive as long as a copy of the record does, while scene objects are held by engine::Ref. The bus
 * copies the record for each handler, so a handler cannot pass changes on to the next through
 * these fields.
 */
#pragma once

// The records of a puzzle level's life, its start steps and its end: the base's services hear
// them, so they sit below the level that raises them.

#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace Core::Profile {
// Declarations are enough here because the records only hold pointers and references to these
// classes; code that looks inside them needs their full headers.
class Stage;
class Level;
}  // namespace Core::Profile
class GameSceneUi;
class LevelMaster;

struct LevelPrepareEvent {
    std::shared_ptr<Core::Profile::Stage> Stage;
    std::shared_ptr<Core::Profile::Level> Level;
    engine::Ref<GameSceneUi> Ui;
    engine::Ref<LevelMaster> Master;

    // The arguments run master, ui, stage, level, while the members are declared and initialised
    // as Stage, Level, Ui, Master.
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

// Same fields as LevelEndEvent but a separate routing key: subscribing to one does not deliver the
// other.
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
