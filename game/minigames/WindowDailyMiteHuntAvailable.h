#pragma once

#include "game/core/windows/WindowBase.h"

/// The one-time announcement that the daily mite hunt is open.
class WindowDailyMiteHuntAvailable : public WindowBase {};
