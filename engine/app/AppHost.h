#pragma once

#include <functional>

#include "engine/app/AppOptions.h"

namespace engine {

class World;

/// Runs the frame loop until the options' frame or time limit, a quit request or a signal.
/// `onStart` runs once the world exists (the game loads its first scene there); `afterFrame`,
/// when given, after every frame (benchmarks watch the real loop through it).
class AppHost {
public:
    static int Run(const AppOptions& options, const std::function<void(World&)>& onStart,
                   const std::function<void(World&)>& afterFrame = {});
    /// Ends the loop after the current frame (the game's quit button, a signal).
    static void RequestQuit();
};

}  // namespace engine
