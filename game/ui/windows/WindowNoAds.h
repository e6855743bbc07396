#pragma once

#include "game/core/windows/WindowBase.h"

/// The no-ads pack, offered at the start of the levels the shop table lists.
class WindowNoAds : public WindowBase {};
