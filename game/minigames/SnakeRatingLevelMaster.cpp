/*
 * Asks the window manager for the league window when the component starts.
 */
#include "game/minigames/SnakeRatingLevelMaster.h"

#include "game/core/windows/WindowManager.h"
#include "game/minigames/WindowSnakeRating.h"

void SnakeRatingLevelMaster::Start() { Manager<WindowManager>::Instance()->TryShow<WindowSnakeRating>(); }
