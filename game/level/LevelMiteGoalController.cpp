/*
 * Keeps a goal in step with the level's mites through events. CreateGoal finds the mite
 * controller, takes its MaxCount as the target and only then subscribes to spawns and detachments.
 * Each spawn re-reads the target, and each detachment adds one; when the goal completes, the
 * harvest is asked for before completion is reported.
 */
#include "game/level/LevelMiteGoalController.h"

#include "engine/core/Log.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelMiteController.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentMiteCounter.h"

void LevelMiteGoalController::SubscribeTriggers() {
    _subscriber.Subscribe(EventHandler<LevelPreStartEvent>::Bind<&LevelMiteGoalController::OnPreStart>(this));
}

void LevelMiteGoalController::CreateGoal() {
    _miteController = _master->GetController<LevelMiteController>();
    // Without a mite controller no goal is registered and neither mite event is subscribed, so
    // IsComplete stays false.
    if (!_miteController) {
        engine::Log::Error("No mite controller!" + SceneName());
        return;
    }
    _goal = std::make_shared<MiteGoal>();
    _goal->Mites = _miteController->MaxCount;
    SetGoal(_goal);
    _subscriber.Subscribe(EventHandler<LevelMiteDetachedEvent>::Bind<&LevelMiteGoalController::OnDetached>(this));
    _subscriber.Subscribe(EventHandler<LevelMiteSpawnedEvent>::Bind<&LevelMiteGoalController::OnSpawned>(this));
}

void LevelMiteGoalController::OnPreStart(const LevelPreStartEvent& e) {
    // The counter needs the scene's UI; when the event carries none, the goal still counts without
    // a display.
    if (GameSceneUi* ui = e.Ui.Get())
        ui->CreateGetEquipment<GameSceneUiEquipmentMiteCounter>(GameSceneUiEquipmentType::MiteCounter);
}

void LevelMiteGoalController::OnSpawned(const LevelMiteSpawnedEvent&) {
    if (!_miteController && _master) _miteController = _master->GetController<LevelMiteController>();
    if (!_miteController || !_master) {
        engine::Log::Error("No mite controller or master on " + SceneName());
        return;
    }
    if (!_goal) {
        engine::Log::Error("Mite goal is zero somehow, recreate " + SceneName());
        _goal = std::make_shared<MiteGoal>();
    }
    // Only the target is replaced, so mites already counted stay counted: if MaxCount goes from 10
    // to 12, Mites becomes 12.
    _goal->Mites = _miteController->MaxCount;
}

void LevelMiteGoalController::OnDetached(const LevelMiteDetachedEvent&) {
    if (!_goal) return;
    _goal->AddMites(1);
    if (!_goal->IsCompleted) return;
    if (LevelMiteController* mites = _miteController.Get()) mites->GetHarvest();
    ReportIfComplete(_goal);
}
