#pragma once

#include "engine/app/AppOptions.h"

/// Runs the game: the start-up scene "Initialize" (or the options' scene) in the app host.
int RunGame(const engine::AppOptions& options);
