#pragma once

#include "game/minigames/WindowMinigameStart.h"
#include "game/profile/LevelHelper.h"

/// The daily mite hunt's start window: a video gives 1 attempt and starts a hunt.
class WindowDailyMiteHuntStart : public WindowMinigameStart {
public:
    static constexpr int VideoAttempts = 1;

    WindowDailyMiteHuntStart() : WindowMinigameStart(TimerType::LevelDailyMiteHunt, VideoAttempts, "000") {}

protected:
    void Launch() override { LevelHelper::PlayDaily(); }
};
