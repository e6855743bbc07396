#pragma once

#include "game/level/LevelBonusMiteController.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelHuntGoalController.h"

/// Completes when the bonus mite hunt ends.
class LevelMiteBonusGoalController : public LevelHuntGoalController<LevelBonusMiteController, LevelBonusMiteEndEvent> {
protected:
    void OnPrepare(const LevelPrepareEvent& e) override;
};
