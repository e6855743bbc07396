/*
 * Passes control between nested routines and records what the innermost one waits for. Awaiting a
 * routine hands it the parent's RoutineState and makes it the Leaf; when it ends, the parent
 * becomes the Leaf again and goes on. Awaiting a Wait stores it in that state with the current
 * frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/World.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    if (promise.Continuation) {
        if (promise.State) promise.State->Leaf = promise.Continuation;
        // Returning the handle resumes the parent directly, without deepening the call stack.
        return promise.Continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    RoutineState* state = parent.promise().State;
    // Set before the child first runs, since its own awaits read State from its promise.
    Child.promise().State = state;
    Child.promise().Continuation = parent;
    if (state) state->Leaf = Child;
    return Child;
}

void Wait::await_suspend(Routine::Handle routine) {
    RoutineState* state = routine.promise().State;
    if (!state) return;
    const TimeState& time = World::Current().Time();
    state->Leaf = routine;
    state->Current = std::move(*this);
    state->SetFrame = time.FrameCount;
    // Step targets are fixed on suspension. With StepIndex 10, NextFixedStep waits for 11;
    // EndOfFixedStep waits for 10 inside a step and 11 outside.
    if (state->Current.WaitKind == Kind::NextFixedStep) {
        state->Current.Until = static_cast<double>(time.StepIndex + 1);
    } else if (state->Current.WaitKind == Kind::EndOfFixedStep) {
        state->Current.Until = static_cast<double>(time.InFixedStep ? time.StepIndex : time.StepIndex + 1);
    }
}

Wait NextFrame() { return Wait{}; }

Wait WaitForSeconds(float seconds) {
    // The deadline counts from this call, not from the co_await.
    return Wait{Wait::Kind::GameSeconds, World::Current().Time().GameTime + seconds, {}};
}

Wait WaitForSecondsRealtime(float seconds) {
    return Wait{Wait::Kind::RealSeconds, World::Current().Time().RealtimeSinceStartup + seconds, {}};
}

Wait WaitUntil(std::function<bool()> predicate) { return Wait{Wait::Kind::Predicate, 0, std::move(predicate)}; }

Wait WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([predicate = std::move(predicate)] { return !predicate(); });
}

Wait WaitForFixedStep() { return Wait{Wait::Kind::NextFixedStep, 0, {}}; }

Wait WaitForEndOfFixedStep() { return Wait{Wait::Kind::EndOfFixedStep, 0, {}}; }

Wait WaitFor(std::shared_ptr<AsyncOperation> operation) {
    // A null operation counts as done; the captured pointer keeps a real one alive during the
    // wait.
    return WaitUntil([operation = std::move(operation)] { return !operation || operation->IsDone(); });
}

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->Done && !state->Stopped;
}

Wait RoutineHandle::operator co_await() const {
    // Holds the state weakly, so waiting doesn't keep it alive; a freed state or an empty handle
    // counts as ended.
    return WaitUntil([state = _state] {
        auto alive = state.lock();
        return !alive || alive->Done || alive->Stopped;
    });
}

}  // namespace engine
