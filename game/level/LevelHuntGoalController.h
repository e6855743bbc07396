#pragma once

#include <memory>

#include "game/level/Goal.h"
#include "game/level/LevelGoalController.h"
#include "game/level/LevelMaster.h"

/// Completes when a mite hunt of the kind `Mode` runs ends (`EndEvent`); a level without
/// that hunt gets no such goal.
template <class Mode, class EndEvent>
class LevelHuntGoalController : public LevelGoalController {
public:
    bool IsComplete() const override { return _goal && _goal->IsCompleted; }
    const std::shared_ptr<BoolGoal>& GetGoal() const { return _goal; }

    template <class V>
    void Fields(V&) {}

protected:
    void SubscribeTriggers() override {
        _subscriber.Subscribe(EventHandler<EndEvent>::template Bind<&LevelHuntGoalController::OnEnd>(this));
    }
    void CreateGoal() override {
        if (!_master->template GetController<Mode>()) return;
        _goal = std::make_shared<BoolGoal>();
        SetGoal(_goal);
    }

private:
    void OnEnd(const EndEvent&) {
        if (!_goal) return;
        _goal->SetState(true);
        ReportIfComplete(_goal);
    }

    std::shared_ptr<BoolGoal> _goal;
};
