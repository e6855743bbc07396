#pragma once

#include "game/core/windows/WindowBase.h"

/// The hell scene's window.
class WindowHell : public WindowBase {};
