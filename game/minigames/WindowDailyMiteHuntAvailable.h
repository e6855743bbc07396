#pragma once

#include "game/minigames/WindowMinigameAvailable.h"

/// The one-time announcement that the daily mite hunt is open.
class WindowDailyMiteHuntAvailable : public WindowMinigameAvailable {
public:
    WindowDailyMiteHuntAvailable() : WindowMinigameAvailable(2) {}
};
