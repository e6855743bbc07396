/*
 * Turns second ticks into progress on a time goal. The goal comes from the scene's time or from
 * UseGoal, and ticks are subscribed to only when the level starts, so time before that is not
 * counted.
 */
#include "game/level/LevelTimerGoalController.h"

#include "engine/core/Log.h"
#include "game/core/events/ClockEvents.h"
#include "game/level/LevelEvents.h"

void LevelTimerGoalController::SubscribeTriggers() {
    _subscriber.Subscribe(EventHandler<LevelStartEvent>::Bind<&LevelTimerGoalController::OnStart>(this));
}

void LevelTimerGoalController::CreateGoal() {
    if (_time <= 0) return;
    auto goal = std::make_shared<TimeGoal>();
    goal->Time = _time;
    UseGoal(std::move(goal));
}

void LevelTimerGoalController::UseGoal(std::shared_ptr<TimeGoal> goal) {
    _goal = std::move(goal);
    SetGoal(_goal);
}

void LevelTimerGoalController::OnStart(const LevelStartEvent&) {
    _subscriber.Subscribe(EventHandler<SecondsTickEvent>::Bind<&LevelTimerGoalController::OnTick>(this));
}

void LevelTimerGoalController::OnTick(const SecondsTickEvent&) {
    // Ticks that arrive before a goal is set are dropped.
    if (!_goal) return;
    _goal->AddTime(1);
    if (!_goal->IsComplete()) return;
    engine::Log::Info("Unsubscribe");
    // The handler is bound exactly as in OnStart so that it names the same subscription; later
    // ticks then add nothing.
    _subscriber.UnSubscribe(EventHandler<SecondsTickEvent>::Bind<&LevelTimerGoalController::OnTick>(this));
    ReportIfComplete(_goal);
}
