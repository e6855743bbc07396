#pragma once

#include "game/core/windows/WindowBase.h"

/// The one-time announcement that the snake arena is open.
class WindowSnakeGameAvailable : public WindowBase {};
