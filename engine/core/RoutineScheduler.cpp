/*
 * Runs coroutines: each goes to its first suspension at start and is resumed later by the pass
 * that matches its wait. The frame, fixed-step and end-of-step passes share one indexed walk. A
 * stop frees the routine or, while it runs, only marks it; either way its entry stays in the list
 * until no routine is being resumed, so nested starts and stops never shift the indices.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/HookFailures.h"
#include "engine/core/Log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

// The body runs to its first suspension before this returns, so the handle may name a routine
// already done. An invalid routine gives an empty handle.
RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner, std::string name) {
    if (!routine.Valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->Root = routine.Release();
    state->Root.promise().State = state.get();
    state->Leaf = state->Root;
    state->Owner = owner;
    state->Name = std::move(name);
    // Listed before the first resume, so a stop by owner called from the body itself finds it.
    _routines.push_back(state);
    RoutineHandle handle(state);
    Resume(*state);
    return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.Running = true;
    ++_resuming;
    state.Leaf.resume();
    --_resuming;
    state.Running = false;
    // Leaf is what gets resumed, but only the root's end, or a stop made meanwhile, finishes the
    // routine.
    if (state.Root.done() || state.Stopped) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (!state.Root) return;
    if (state.Root.done() && state.Root.promise().Error) {
        try {
            std::rethrow_exception(state.Root.promise().Error);
        } catch (...) {
            // The routine ends; the owner's other routines and the frame go on.
            if (state.Owner) HookFailures::ReportCurrent(typeid(*state.Owner), "routine");
            else HookFailures::ReportCurrent(typeid(RoutineScheduler), "routine");
        }
    }
    // Set before the frame is destroyed: a destructor in it that calls Stop on this routine then
    // returns at once.
    state.Done = true;
    // Destroying the root frees the frames of the routines it awaits too.
    auto root = std::exchange(state.Root, {});
    root.destroy();
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->Done) return;
    state->Stopped = true;
    // A routine stopped from inside itself is freed when it next suspends.
    if (!state->Running) Finish(*state);
}

void RoutineScheduler::StopOwnedBy(const Behaviour* owner) {
    // Freeing a frame may run destructors that append routines, which indices survive and
    // iterators would not.
    for (size_t i = 0; i < _routines.size(); ++i)
        if (_routines[i]->Owner == owner) Stop(_routines[i]);
}

void RoutineScheduler::StopNamed(const Behaviour* owner, std::string_view name) {
    for (size_t i = 0; i < _routines.size(); ++i)
        if (_routines[i]->Owner == owner && _routines[i]->Name == name) Stop(_routines[i]);
}

void RoutineScheduler::StopOwnedByNamed(const Behaviour* owner) {
    for (size_t i = 0; i < _routines.size(); ++i)
        if (_routines[i]->Owner == owner && !_routines[i]->Name.empty()) Stop(_routines[i]);
}

// A routine that stopped itself but has not yet suspended already counts as not running.
bool RoutineScheduler::IsRunningNamed(const Behaviour* owner, std::string_view name) const {
    return std::any_of(_routines.begin(), _routines.end(), [&](auto& state) {
        return state->Owner == owner && state->Name == name && !state->Done && !state->Stopped;
    });
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Routines started while resuming are appended and wait for the next pass.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *_routines[i];
        // A running routine is met when a pass is started from inside it; resuming a coroutine
        // that is not suspended is undefined.
        if (state.Done || state.Stopped || state.Running) continue;
        if (ready(state)) Resume(state);
    }
    Compact();
}

void RoutineScheduler::ResumeFrame(long long frame, double gameTime, double realTime) {
    ResumeWhere([&](RoutineState& state) {
        // With SetFrame 7, a wait is passed over in frame 7, even if already due, and first tested
        // in frame 8.
        if (state.SetFrame >= frame) return false;
        const Wait& wait = state.Current;
        switch (wait.WaitKind) {
            case Wait::Kind::NextFrame: return true;
            case Wait::Kind::GameSeconds: return gameTime >= wait.Until;
            case Wait::Kind::RealSeconds: return realTime >= wait.Until;
            case Wait::Kind::Predicate: return wait.Predicate();
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeFixedStep(long long step) {
    ResumeWhere([&](RoutineState& state) {
        return state.Current.WaitKind == Wait::Kind::NextFixedStep && step >= state.Current.Until;
    });
}

void RoutineScheduler::ResumeEndOfFixedStep(long long step) {
    ResumeWhere([&](RoutineState& state) {
        return state.Current.WaitKind == Wait::Kind::EndOfFixedStep && step >= state.Current.Until;
    });
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < _routines.size(); ++i) Stop(_routines[i]);
    Compact();
}

void RoutineScheduler::Compact() {
    // An outer walk still relies on its indices and its fixed count; it compacts when it ends.
    if (_resuming > 0) return;
    std::erase_if(_routines, [](auto& state) { return state->Done; });
}

}  // namespace engine
