#pragma once

#include <memory>

#include "game/level/Goal.h"
#include "game/level/LevelGoalController.h"

struct LevelStartEvent;
struct SecondsTickEvent;

/// Counts the level's seconds of game time once it has started; its goal is complete once the
/// scene's `_time` seconds have passed.
class LevelTimerGoalController : public LevelGoalController {
public:
    bool IsComplete() const override { return _goal && _goal->IsCompleted; }
    const std::shared_ptr<TimeGoal>& GetGoal() const { return _goal; }
    /// Takes a goal with its target time set and registers it.
    void UseGoal(std::shared_ptr<TimeGoal> goal);

    template <class V>
    void Fields(V& v) {
        v("_time", _time);
    }

protected:
    void SubscribeTriggers() override;
    /// A scene that sets `_time` gets a goal of that many seconds; without it the controller waits
    /// for `UseGoal`.
    void CreateGoal() override;

private:
    void OnStart(const LevelStartEvent&);
    void OnTick(const SecondsTickEvent&);

    std::shared_ptr<TimeGoal> _goal;
    int _time = 0;
};
