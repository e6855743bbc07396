#pragma once

#include "game/minigames/WindowSnakeLevelComplete.h"

/// The end of a rated arena game, after the result has gone to the league.
class WindowSnakeRatingLevelComplete : public WindowSnakeLevelComplete {};
