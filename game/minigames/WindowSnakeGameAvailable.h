#pragma once

#include "game/minigames/WindowMinigameAvailable.h"

/// The one-time announcement that the snake arena is open.
class WindowSnakeGameAvailable : public WindowMinigameAvailable {
public:
    WindowSnakeGameAvailable() : WindowMinigameAvailable(-1) {}
};
