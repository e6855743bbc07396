#pragma once

#include "game/level/LevelDailyMiteHuntController.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelHuntGoalController.h"

/// Completes when the daily mite hunt ends.
class LevelDailyMiteHuntGoalController
    : public LevelHuntGoalController<LevelDailyMiteHuntController, LevelDailyMiteHuntEndEvent> {};
