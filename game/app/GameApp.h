#pragma once

#include <functional>

#include "engine/app/AppOptions.h"

namespace engine {
class World;
}

/// Runs the game: the start-up scene "Initialize" (or the options' scene) in the app host;
/// `afterFrame` as the host's.
int RunGame(const engine::AppOptions& options, const std::function<void(engine::World&)>& afterFrame = {});
