#pragma once

#include <functional>

#include "engine/app/AppOptions.h"

namespace engine {
class World;
}

/// The world as the game runs in it: the physics step, the outside services' answers and the
/// interface's pointer. Tests and benchmarks that play the game set their worlds up the same way.
void SetUpGameWorld(engine::World& world);
/// Runs the game: the start-up scene "Initialize" (or the options' scene) in the app host;
/// `afterFrame` as the host's.
int RunGame(const engine::AppOptions& options, const std::function<void(engine::World&)>& afterFrame = {});
