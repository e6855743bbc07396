#pragma once

#include "game/core/windows/WindowBase.h"

/// The heaven scene's window.
class WindowHeaven : public WindowBase {};
