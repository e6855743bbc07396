#pragma once

#include "game/core/windows/WindowBase.h"

/// The placeholder shown where a feature is still to come; its button closes it.
class WindowComingSoon : public WindowBase {};
