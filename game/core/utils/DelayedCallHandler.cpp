/*
 * Schedules a callback as a coroutine on the runner's routines, so nothing is kept here between
 * calls.
 */
#include "game/core/utils/DelayedCallHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {

// Parameters are taken by value because the coroutine outlives Call; a reference would dangle
// after the wait.
engine::Routine Delayed(float delay, std::function<void()> callback) {
    co_await engine::WaitForSeconds(delay);
    if (callback) callback();
}

}  // namespace

void DelayedCallHandler::Call(engine::Behaviour* runner, float delay, std::function<void()> callback) {
    if (!runner) {
        engine::Log::Warning("DelayedCallHandler: the runner component is null; nothing is scheduled");
        return;
    }
    runner->StartRoutine(Delayed(delay, std::move(callback)));
}
