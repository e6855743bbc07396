/*
 * Ties a goal component to the level's start events. The prepare event supplies the master, which
 * must be known by the time goals are created; subclasses then register a goal through SetGoal and
 * report it through ReportIfComplete.
 */
#include "game/level/LevelGoalController.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "game/level/Goal.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"

void LevelGoalController::Awake() {
    _subscriber.Subscribe(EventHandler<LevelPrepareEvent>::Bind<&LevelGoalController::OnPrepareEvent>(this));
    _subscriber.Subscribe(EventHandler<LevelCreateGoalsEvent>::Bind<&LevelGoalController::OnCreateGoals>(this));
    // Lets a subclass add its own events to the same subscriber, which OnDestroy releases together
    // with these two.
    SubscribeTriggers();
}

void LevelGoalController::OnDestroy() { _subscriber.Destroy(); }

void LevelGoalController::OnPrepare(const LevelPrepareEvent& e) {
    _master = e.Master;
    _stage = e.Stage;
    _level = e.Level;
}

void LevelGoalController::OnCreateGoals(const LevelCreateGoalsEvent&) {
    if (!_master.Get()) {
        engine::Log::Error("No master " + SceneName());
        return;
    }
    CreateGoal();
}

void LevelGoalController::SetGoal(const std::shared_ptr<Goal>& goal) {
    if (LevelMaster* master = _master.Get()) master->SetGoal(goal);
}

// An absent or unfinished goal is ignored, so a trigger may call this at any time.
void LevelGoalController::ReportIfComplete(const std::shared_ptr<Goal>& goal) {
    if (!goal || !goal->IsComplete()) return;
    if (LevelMaster* master = _master.Get()) master->SetCompleteGoal(goal);
}

std::string LevelGoalController::SceneName() { return engine::Scenes::ActiveScene().Name; }
