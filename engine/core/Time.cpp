/*
 * Forwards to the current world's TimeState, looked up afresh on each call, which throws
 * std::logic_error when no world exists. The double clocks are narrowed to float only on return.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {
namespace {
TimeState& State() { return World::Current().Time(); }
}  // namespace

float Time::GameTime() {
    const TimeState& t = State();
    return static_cast<float>(t.InFixedStep ? t.FixedTime : t.GameTime);
}
float Time::UnscaledTime() { return static_cast<float>(State().UnscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().RealtimeSinceStartup); }
float Time::DeltaTime() {
    const TimeState& t = State();
    return t.InFixedStep ? t.FixedDeltaTime : t.DeltaTime;
}
float Time::UnscaledDeltaTime() { return State().UnscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().FixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero or less is ignored and the old step kept, as the world divides by it to count steps.
    if (seconds > 0) State().FixedDeltaTime = seconds;
}
float Time::TimeScale() { return State().TimeScale; }
// At 0 game time stands still and no fixed steps accrue; the current frame's delta is already
// computed.
void Time::SetTimeScale(float scale) { State().TimeScale = scale < 0 ? 0 : scale; }
long long Time::FrameCount() { return State().FrameCount; }
int Time::TargetFrameRate() { return State().TargetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().TargetFrameRate = fps; }
bool Time::InFixedStep() { return State().InFixedStep; }

}  // namespace engine
