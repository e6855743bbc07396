#pragma once

#include "game/core/windows/WindowBase.h"

/// Shown, pausing the game, while the device is offline during a level.
class WindowCheckConnection : public WindowBase {};
