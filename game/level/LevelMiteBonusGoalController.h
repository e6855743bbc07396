#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/level/Goal.h"
#include "game/level/LevelGoalController.h"

struct LevelBonusMiteEndEvent;

/// Completes when the bonus mite hunt ends.
class LevelMiteBonusGoalController : public LevelGoalController {
public:
    bool IsComplete() const override { return _goal && _goal->IsCompleted; }
    const std::shared_ptr<BoolGoal>& GetGoal() const { return _goal; }

    template <class V>
    void Fields(V&) {}

protected:
    void SubscribeTriggers() override;
    void OnPrepare(const LevelPrepareEvent& e) override;
    void CreateGoal() override;

private:
    void OnEnd(const LevelBonusMiteEndEvent& e);

    std::shared_ptr<BoolGoal> _goal;
};
