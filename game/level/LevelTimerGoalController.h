#pragma once

#include <memory>

#include "game/level/Goal.h"
#include "game/level/LevelGoalController.h"

struct LevelStartEvent;
struct SecondsTickEvent;

/// Counts the level's seconds of game time once it has started. No goal is made for it, as no
/// level gives it a target time; a goal given through `SetGoal` is counted.
class LevelTimerGoalController : public LevelGoalController {
public:
    bool IsComplete() const override { return _goal && _goal->IsCompleted; }
    const std::shared_ptr<TimeGoal>& GetGoal() const { return _goal; }
    /// Takes a goal with its target time set and registers it.
    void UseGoal(std::shared_ptr<TimeGoal> goal);

    template <class V>
    void Fields(V&) {}

protected:
    void SubscribeTriggers() override;
    void CreateGoal() override {}

private:
    void OnStart(const LevelStartEvent&);
    void OnTick(const SecondsTickEvent&);

    std::shared_ptr<TimeGoal> _goal;
};
