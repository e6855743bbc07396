#pragma once

#include "game/core/windows/WindowBase.h"

/// The one-time announcement that the snake league is open.
class WindowSnakeGameRatingAvailable : public WindowBase {};
