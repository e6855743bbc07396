#pragma once

#include <functional>

namespace engine {
class Behaviour;
}

/// Runs an action after a delay of game time, on a routine of the runner, so the call dies
/// with the runner (destroyed or deactivated first) and stands still while the game is paused.
class DelayedCallHandler {
public:
    /// A delay of 0 still waits for the routine's next step. Without a runner only warns.
    static void Call(engine::Behaviour* runner, float delay, std::function<void()> callback);
};
