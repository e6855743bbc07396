#pragma once

#include "game/core/Manager.h"

/// The current language and the localised texts; created fifth at start-up.
class LocalizationManager : public Manager<LocalizationManager> {};
