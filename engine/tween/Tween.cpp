/*
 * Moves a value or a timeline of child tweens to a position in time. Seek is the way in: it clamps
 * the position, captures the start values once the delay has passed, renders the laps crossed and
 * runs the callbacks. A plain tween ends in Apply and Write, while a sequence goes through
 * RenderSequence, which seeks its children in turn. Callbacks may kill the tween, so `_killed` is
 * checked after them before more work is done.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <utility>

#include "engine/core/math/Mathf.h"

namespace engine {
namespace {

// Swings of decreasing size that end on zero; `elasticity` scales the swings past the start.
float PunchWave(float u, float vibrato, float elasticity) {
    // With vibrato 4, u = 0.125 gives 0.875; u = 0.375 gives -0.625, which an elasticity of 0.5
    // reduces to -0.3125.
    if (u >= 1.0f) return 0.0f;
    float wave = std::sin(u * vibrato * Mathf::PI) * (1.0f - u);
    if (wave < 0.0f) wave *= elasticity;
    return wave;
}

// One arc per jump, peaking at 1 halfway.
float JumpArc(float u, int jumps) {
    if (u >= 1.0f || u <= 0.0f) return 0.0f;
    // With two jumps, u = 0.25 lies halfway through the first and gives 1, while u = 0.5 is the
    // landing between them and gives 0.
    const float along = u * static_cast<float>(jumps);
    const float f = along - std::floor(along);
    return 4.0f * f * (1.0f - f);
}

}  // namespace

void Tween::Reset() {
    // Keep the lists' storage: a recycled tween allocates nothing for the same shape again.
    std::vector<Child> children = std::move(_children);
    children.clear();
    // The generation outlives the reset, one higher, so a number remembered from before no longer
    // matches this tween.
    const std::uint32_t generation = _generation + 1;
    *this = Tween();
    _children = std::move(children);
    _generation = generation;
}

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops make 7. An endless tween
// counts as a single loop.
float Tween::FullDuration() const { return _delay + _duration * static_cast<float>(_loops < 0 ? 1 : _loops); }

int Tween::LoopAt(float local) const {
    if (_duration <= 0.0f) return 0;
    const int loop = static_cast<int>(std::floor(local / _duration));
    // The exact end belongs to the last loop: with duration 2 and 3 loops, local time 6 divides to
    // 3 and is held at 2.
    return _loops < 0 ? loop : Mathf::Min(loop, _loops - 1);
}

int Tween::CompletedLoops() const {
    if (_complete) return _loops < 0 ? LoopAt(_position - _delay) : _loops;
    if (_duration <= 0.0f || _position <= _delay) return 0;
    const int loops = static_cast<int>(std::floor((_position - _delay) / _duration));
    return _loops < 0 ? loops : Mathf::Min(loops, _loops);
}

void Tween::Seek(float position, bool callbacks) {
    const bool infinite = _loops < 0;
    const float total = FullDuration();
    position = infinite ? Mathf::Max(position, 0.0f) : Mathf::Clamp(position, 0.0f, total);
    const float previous = _position;
    // Going back shows the earlier state without callbacks. `_started` stays set, so the captured
    // start values are kept.
    if (position < previous) {
        _position = position;
        _complete = false;
        ShowAt(position);
        return;
    }
    // An unstarted tween goes on even at an unchanged position; otherwise one without delay would
    // not start at 0.
    if (position == previous && _started) return;
    _position = position;
    // Nothing is captured during the delay, so the start value is the one the target has when the
    // delay ends.
    if (position < _delay) return;

    const bool firstRender = !_started;
    if (!_started) {
        _started = true;
        Capture();
        if (callbacks && _onStart) _onStart();
        if (_killed) return;
    }

    if (_duration <= 0.0f) {
        RenderLoop(0, 0.0f, 1.0f, firstRender, callbacks);
        if (_killed) return;
        if (callbacks && _onStepComplete) _onStepComplete();
    } else {
        const float from = Mathf::Max(previous - _delay, 0.0f);
        const float to = position - _delay;
        const bool atEnd = !infinite && position >= total;
        int first = LoopAt(from);
        const int last = LoopAt(to);
        // A huge step through an endless loop need not replay every lap.
        if (last - first > 2) first = last - 1;
        // Each lap runs from progress a to b. With duration 2, a step from 1 to 5 renders loop 0
        // from 0.5 to 1, loop 1 in full and loop 2 from 0 to 0.5.
        for (int loop = first; loop <= last; ++loop) {
            const float a = loop == first ? Mathf::Clamp01(from / _duration - static_cast<float>(loop)) : 0.0f;
            const float b =
                loop == last ? (atEnd ? 1.0f : Mathf::Clamp01(to / _duration - static_cast<float>(loop))) : 1.0f;
            RenderLoop(loop, a, b, firstRender || loop != first, callbacks);
            if (_killed) return;
            if (b >= 1.0f && callbacks && _onStepComplete) {
                _onStepComplete();
                if (_killed) return;
            }
        }
    }
    if (callbacks && _onUpdate) {
        _onUpdate();
        if (_killed) return;
    }
    if (!infinite && position >= total) {
        // Set before the callback, so a handler that asks already sees the tween as complete.
        _complete = true;
        if (callbacks && _onComplete) _onComplete();
    }
}

void Tween::RenderLoop(int loop, float from, float to, bool entered, bool callbacks) {
    if (!_isSequence) {
        Apply(loop, to);
        return;
    }
    const float start = SequenceTimeAt(loop, from);
    // A restarting loop first takes its members back to their start values.
    if (start != _sequenceTime) RenderSequence(_sequenceTime, start, false, false);
    // `entered` lets a callback placed exactly at the lap's starting time run.
    RenderSequence(start, SequenceTimeAt(loop, to), entered, callbacks);
}

void Tween::RenderSequence(float from, float to, bool entered, bool callbacks) {
    _sequenceTime = to;
    const bool forward = to >= from;
    const size_t count = _children.size();
    for (size_t n = 0; n < count; ++n) {
        // Going back visits the children in reverse, so where several drive the same value, the
        // earliest one writes last and its state remains.
        const size_t i = forward ? n : count - 1 - n;
        Child& child = _children[i];
        if (!child.Item) {
            // The range leaves out `from` and includes `to`, so adjoining steps do not run a
            // callback twice: one at 1 runs in the step from 0.5 to 1, not in the step from 1 to
            // 1.5.
            const bool passed = (child.At > from || (entered && child.At == from)) && child.At <= to;
            if (forward && callbacks && passed && child.Call) child.Call();
        } else {
            Tween& item = *child.Item;
            if (item._killed || item.TargetLost()) continue;
            const float target = Mathf::Clamp(to - child.At, 0.0f, item.FullDuration());
            // A child whose target equals its position, such as one of zero length, would be
            // skipped without this flag and not start.
            const bool starting = forward && !item._started && to >= child.At;
            if (target != item._position || starting) item.Seek(target, callbacks && forward);
        }
        if (_killed) return;
    }
}

void Tween::ShowAt(float position) {
    // Before the start there are no captured values to show.
    if (!_started) return;
    int loop = 0;
    float progress = 0.0f;
    if (_duration <= 0.0f) {
        progress = position >= _delay ? 1.0f : 0.0f;
    } else if (position > _delay) {
        const float local = position - _delay;
        loop = LoopAt(local);
        progress = Mathf::Clamp01(local / _duration - static_cast<float>(loop));
    }
    if (_isSequence) RenderSequence(_sequenceTime, SequenceTimeAt(loop, progress), false, false);
    else Apply(loop, progress);
}

float Tween::SequenceTimeAt(int loop, float progress) const {
    // Odd laps of a yoyo run backwards: with duration 4 and no ease, progress 0.25 of loop 1 is
    // time 3.
    const bool backwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
    float u = backwards ? 1.0f - progress : progress;
    // A sequence runs its timeline evenly unless it was given an ease of its own.
    if (_easeFunction) u = _easeFunction(u);
    else if (_ease != Ease::Unset) u = Evaluate(_ease, u, _overshoot, _period);
    return _duration * u;
}

void Tween::Capture() {
    if (_isSequence || TargetLost()) return;
    Vector4 start = _start;
    // An explicit start wins, then the accessor's value, then the getter's; with none of them
    // `_start` stays as it was.
    if (!_explicitStart) {
        if (_accessor) start = _accessor->Get(*_target.Get());
        else if (_getter) start = _getter();
    }
    Vector4 end = _endValue;
    if (_relative || (_isRotation && _rotateMode == RotateMode::Relative)) end = start + end;
    if (_isRotation && _rotateMode == RotateMode::Fast)
        for (int i = 0; i < 3; ++i) end[i] = start[i] + Mathf::DeltaAngle(start[i], end[i]);
    // Swapped last, so a relative end is still worked out from the value read above.
    if (_from) std::swap(start, end);
    _start = start;
    _change = end - start;
}

void Tween::Apply(int loop, float progress) {
    if (TargetLost()) return;
    const bool backwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
    const float u = backwards ? 1.0f - progress : progress;
    // An unset ease means out-quad here, whereas a sequence's timeline stays linear.
    const float eased = _easeFunction ? _easeFunction(u) : Evaluate(_ease, u, _overshoot, _period);
    Vector4 base = _start;
    // With start 0 and change 5, loop 2 begins at 10, and an eased progress of 0.5 gives 12.5.
    if (_loopType == LoopType::Incremental) base += _change * static_cast<float>(loop);
    Vector4 value;
    switch (_shape) {
        case TweenShape::Lerp: value = base + _change * eased; break;
        // A punch uses the end value as its strength and the uneased progress, so it returns to
        // the start whatever the ease.
        case TweenShape::Punch: value = _start + _endValue * PunchWave(u, _vibrato, _elasticity); break;
        case TweenShape::Jump:
            value = base + _change * eased;
            // The arc follows the uneased progress; the ease shapes only the travel beneath it.
            value.y += _jumpPower * JumpArc(u, _jumps);
            break;
    }
    Write(value);
}

void Tween::Write(const Vector4& value) {
    if (_accessor) {
        // The accessor takes precedence over the setter, and a target that is gone makes the write
        // a no-op.
        if (Object* target = _target.Get()) _accessor->Set(*target, value);
    } else if (_setter) {
        _setter(value);
    }
}

}  // namespace engine
