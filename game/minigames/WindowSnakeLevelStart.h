#pragma once

#include "game/minigames/WindowMinigameStart.h"
#include "game/profile/LevelHelper.h"

/// The arena's start window: a video gives 3 attempts and starts a free game.
class WindowSnakeLevelStart : public WindowMinigameStart {
public:
    static constexpr int VideoAttempts = 3;

    WindowSnakeLevelStart() : WindowMinigameStart(TimerType::LevelSnake, VideoAttempts, "") {}

protected:
    void Launch() override { LevelHelper::PlaySnake(false); }
};
