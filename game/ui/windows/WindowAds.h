#pragma once

#include "game/core/windows/WindowBase.h"

/// The short notice shown before an interstitial.
class WindowAds : public WindowBase {};
