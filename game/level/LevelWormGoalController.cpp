/*
 * Sets the target to the number of worms found when the goal is created, then counts one for each
 * detachment event. The freed worm's profile is passed to the stage before completion is reported,
 * so it is already there when the goal finishes.
 */
#include "game/level/LevelWormGoalController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/level/LevelEvents.h"
#include "game/profile/Stage.h"

void LevelWormGoalController::SubscribeTriggers() {
    _subscriber.Subscribe(EventHandler<LevelWormDetachedEvent>::Bind<&LevelWormGoalController::OnWormDetached>(this));
}

void LevelWormGoalController::CreateGoal() {
    // Emptied first so that creating the goal again does not inflate the target.
    _worms.clear();
    for (GameSceneWorm* worm : engine::FindObjectsOfType<GameSceneWorm>()) _worms.emplace_back(worm);
    if (_worms.empty()) engine::Log::Warning("No worms for the worm goal on " + SceneName());
    _goal = std::make_shared<WormGoal>();
    _goal->Worms = static_cast<int>(_worms.size());
    SetGoal(_goal);
}

void LevelWormGoalController::OnWormDetached(const LevelWormDetachedEvent& e) {
    if (!_goal) return;
    _goal->AddWorm(1);
    // The count has already risen, so a missing scene worm or profile is logged but still counts.
    if (const GameSceneWorm* worm = e.Worm.Get(); worm && worm->Worm()) {
        if (_stage) _stage->AddWorm(worm->Worm());
    } else {
        engine::Log::Error("Worm is zero");
    }
    ReportIfComplete(_goal);
}
