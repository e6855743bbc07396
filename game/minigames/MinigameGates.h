#pragma once

#include <functional>
#include <memory>

#include "game/profile/TimerType.h"

namespace Core::Profile {
class MiniGameSnake;
class Timer;
}  // namespace Core::Profile

/// What the mini-game entries read of the live profile: the stage gates and the attempts.
namespace MinigameGates {

/// The last completed stage number has reached `threshold` (one of GlobalConstrains' fields);
/// false without a profile.
bool IsOpen(int threshold);
/// The profile's capacity timer of that type; null without a profile or such a timer.
std::shared_ptr<Core::Profile::Timer> Timer(TimerType type);
/// The profile's snake league; null without a profile.
Core::Profile::MiniGameSnake* League();
/// The close action of the windows a result leads to: loads the scene "Home".
std::function<void()> LoadHome();
/// Runs the action, if any, and clears it first: the action may load a scene that takes its
/// owner away.
void RunOnce(std::function<void()>& action);
/// Plays the click sound of every mini-game button.
void PlayClick();

}  // namespace MinigameGates
