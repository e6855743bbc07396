#pragma once

#include "game/minigames/WindowMinigameAvailable.h"

/// The one-time announcement that the snake league is open.
class WindowSnakeGameRatingAvailable : public WindowMinigameAvailable {
public:
    WindowSnakeGameRatingAvailable() : WindowMinigameAvailable(1) {}
};
