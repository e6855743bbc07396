/*
 * Passes a behaviour's enabled state, routines and delayed calls on to the current world, whose
 * routine runner tracks what is running. A delayed call is itself a routine that waits and then
 * calls; starting it under a name lets it be found and cancelled later.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    World::Current().OnEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!GetGameObject().ActiveInHierarchy() || IsDestroying()) {
        Log::Error("Routine not started: '" + Name() + "' is inactive");
        return {};
    }
    return World::Current().Routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { World::Current().Routines().Stop(handle.State()); }

void Behaviour::StopAllRoutines() { World::Current().Routines().StopOwnedBy(this); }

namespace {
// Both parameters are taken by value, so the coroutine keeps its own copies across the wait.
Routine CallLater(float seconds, std::function<void()> call) {
    co_await WaitForSeconds(seconds);
    call();
}
}  // namespace

void Behaviour::Invoke(std::string_view name, float seconds) {
    // Looked up now rather than when the time is up, so an unknown name is logged at once and
    // nothing is scheduled.
    const Operation* operation = Operations::Find(*this, name);
    if (!operation) {
        Log::Error("Invoke: '" + Name() + "' has no operation '" + std::string(name) + "'");
        return;
    }
    Invoke(name, seconds, [this, operation] { (*operation)(*this, {}); });
}

void Behaviour::Invoke(std::string_view name, float seconds, std::function<void()> call) {
    // Unlike StartRoutine, an inactive or dying behaviour drops the call without logging.
    if (!GetGameObject().ActiveInHierarchy() || IsDestroying()) return;
    World::Current().Routines().Start(CallLater(seconds, std::move(call)), this, std::string(name));
}

void Behaviour::CancelInvoke(std::string_view name) { World::Current().Routines().StopNamed(this, name); }

void Behaviour::CancelInvoke() {
    // Delayed calls are the named routines; unnamed ones are the behaviour's own.
    auto& routines = World::Current().Routines();
    routines.StopOwnedByNamed(this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return World::Current().Routines().IsRunningNamed(this, name);
}

}  // namespace engine
