/*
 * Steers pooled tweens from outside and assembles sequences. Calls resolve the handle through
 * Get(), which gives null once the tween was killed or its storage reused; setters then change
 * nothing but still return the handle, so a chain runs on, while queries answer false, zero or
 * null. Plain settings go straight into the tween's fields, jumps in time go through Tween::Seek,
 * and kills and adoption go through the TweenSystem. Sequence methods work out a start time, add a
 * child and lengthen the timeline, which is allowed until the sequence has started.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {
// Looked up on every call instead of cached, so it follows whichever world is current.
TweenSystem& System() { return World::Current().System<TweenSystem>(); }
}  // namespace

bool TweenHandle::IsPlaying() const {
    const Tween* tween = Get();
    return tween && tween->IsPlaying();
}

bool TweenHandle::IsComplete() const {
    const Tween* tween = Get();
    return tween && tween->IsComplete();
}

float TweenHandle::Elapsed() const {
    const Tween* tween = Get();
    return tween ? tween->Position() : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
    const Tween* tween = Get();
    if (!tween) return 0.0f;
    // With a delay of 1, a loop of 2 seconds and 3 loops this gives 7, or 2 without loops: the
    // single loop leaves out the delay as well.
    return includeLoops ? tween->FullDuration() : tween->LoopDuration();
}

int TweenHandle::CompletedLoops() const {
    const Tween* tween = Get();
    return tween ? tween->CompletedLoops() : 0;
}

Object* TweenHandle::Target() const {
    const Tween* tween = Get();
    return tween ? tween->_target.Get() : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot, float period) {
    if (Tween* tween = Get()) {
        tween->_ease = ease;
        // A custom curve set earlier is dropped, so the last SetEase call wins.
        tween->_easeFunction = nullptr;
        tween->_overshoot = overshoot;
        tween->_period = period;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(EaseFunction curve) {
    if (Tween* tween = Get()) tween->_easeFunction = curve;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* tween = Get()) {
        // Zero loops becomes one. A negative count is stored as given, and the tests for an
        // endless tween are `_loops < 0`.
        tween->_loops = loops == 0 ? 1 : loops;
        tween->_loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* tween = Get()) tween->_delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(UpdateType type) {
    if (Tween* tween = Get()) tween->_update = type;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (Tween* tween = Get()) tween->_relative = relative;
    return *this;
}

TweenHandle& TweenHandle::From() {
    if (Tween* tween = Get()) tween->_from = true;
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (Tween* tween = Get()) tween->_autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
    if (Tween* tween = Get()) {
        tween->_target.Reset(target);
        // Kept apart from the reference, so that a reference that later reads null means a lost
        // target and not a tween that never had one.
        tween->_hasTarget = target != nullptr;
    }
    return *this;
}

TweenHandle& TweenHandle::ReplaceRunning() {
    if (Tween* tween = Get()) System().ReplaceRunning(*tween);
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> call) {
    if (Tween* tween = Get()) tween->_onStart = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> call) {
    if (Tween* tween = Get()) tween->_onUpdate = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> call) {
    if (Tween* tween = Get()) tween->_onStepComplete = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
    if (Tween* tween = Get()) tween->_onComplete = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> call) {
    if (Tween* tween = Get()) tween->_onKill = std::move(call);
    return *this;
}

void TweenHandle::Pause() {
    if (Tween* tween = Get()) tween->_paused = true;
}

void TweenHandle::Play() {
    if (Tween* tween = Get()) tween->_paused = false;
}

void TweenHandle::TogglePause() {
    if (Tween* tween = Get()) tween->_paused = !tween->_paused;
}

void TweenHandle::Rewind() {
    if (Tween* tween = Get()) {
        // Seeking without callbacks shows the start values silently. Restart does the same and
        // differs in the pause flag alone.
        tween->Seek(0.0f, false);
        tween->_paused = true;
    }
}

void TweenHandle::Restart() {
    if (Tween* tween = Get()) {
        tween->Seek(0.0f, false);
        tween->_paused = false;
    }
}

void TweenHandle::Complete() {
    if (Tween* tween = Get()) {
        // An endless tween has no final position to seek to. Kill with `complete` runs it to the
        // end of its current loop and ends it, even when auto-kill is off.
        if (tween->_loops < 0) {
            System().Kill(*tween, true);
            return;
        }
        tween->Seek(tween->FullDuration(), true);
        // The seek fires callbacks that may kill this tween, so the handle is resolved again
        // before the tween is touched. A sequence member is left alive, since its sequence still
        // plays it.
        if (Get() && tween->_autoKill && !tween->_owner) System().Kill(*tween, false);
    }
}

void TweenHandle::Kill(bool complete) {
    if (Tween* tween = Get()) System().Kill(*tween, complete);
}

void TweenHandle::Goto(float position, bool play) {
    if (Tween* tween = Get()) {
        tween->Seek(position, true);
        // A callback fired by the seek may have killed the tween, hence the second Get().
        if (Get()) tween->_paused = !play;
    }
}

// ---------------------------------------------------------------------------------------------
// Sequence

Tween* Sequence::Editable() const {
    Tween* sequence = Get();
    if (!sequence) return nullptr;
    if (sequence->_started) {
        Log::Warning("A sequence cannot change once it has started playing");
        return nullptr;
    }
    return sequence;
}

void Sequence::Place(float at, const TweenHandle& handle) {
    Tween* sequence = Editable();
    Tween* member = handle.Get();
    if (!sequence || !member) return;
    // A second owner would have two clocks driving one tween, and a sequence inside itself would
    // never end its own recursion.
    if (member->_owner || member == sequence || member->_started) {
        Log::Warning("A tween joins one sequence only, before it has played");
        return;
    }
    // An endless member would leave the sequence without a finite length.
    if (member->_loops < 0) {
        Log::Warning("An endless tween plays one loop inside a sequence");
        member->_loops = 1;
    }
    System().Adopt(*sequence, *member);
    sequence->_children.push_back({member, at, {}});
    sequence->_lastAppendAt = at;
    // The member's delay and loops are measured now, so they should be set before it is placed. In
    // a sequence 2 seconds long, a 3 second member at 1 extends it to 4, while a half second
    // member at 1 leaves it at 2.
    sequence->_duration = Mathf::Max(sequence->_duration, at + member->FullDuration());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (Tween* sequence = Get()) Place(sequence->_duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (Tween* sequence = Get()) Place(sequence->_lastAppendAt, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    Place(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the length grows, so the gap is empty time: after a 2 second member, an interval of 1
    // makes the next Append start at 3, but Join still starts with that member.
    if (Tween* sequence = Editable()) sequence->_duration += Mathf::Max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    if (Tween* sequence = Get()) InsertCallback(sequence->_duration, std::move(call));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> call) {
    if (Tween* sequence = Editable()) {
        // A null Item marks the child as a callback. `_lastAppendAt` stays as it was, so a
        // following Join lines up with the last tween, not with this callback.
        sequence->_children.push_back({nullptr, at, std::move(call)});
        sequence->_duration = Mathf::Max(sequence->_duration, at);
    }
    return *this;
}

}  // namespace engine
