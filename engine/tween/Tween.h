#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector4.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,
    /// Every other loop plays backwards.
    Yoyo,
    /// Every loop starts where the last one ended.
    Incremental,
};

enum class UpdateType {
    /// Scaled game time: paused by time scale 0.
    GameTime,
    /// Real time: runs at any time scale.
    RealTime,
    /// Advanced once per physics step, before the simulation.
    PhysicsStep,
};

/// How a rotation tween travels to its end angles.
enum class RotateMode {
    /// The shortest way, at most 180 degrees per axis.
    Fast,
    /// The given angles as they stand, so 720 turns twice.
    FastBeyond360,
    /// The end is added to the start angles.
    Relative,
};

/// Reads and writes one animated property of a target (up to four floats).
struct TweenAccessor {
    Vector4 (*Get)(Object& target);
    void (*Set)(Object& target, const Vector4& value);
};

/// The path a tweener takes between its start and end values.
enum class TweenShape {
    Lerp,
    /// Swings around the start by `end` and settles back on the start.
    Punch,
    /// Moves to the end along arcs `Power` high on y.
    Jump,
};

class TweenSystem;

/// One pooled animation: a tweener of one property, or a sequence of tweens. Owned by the
/// TweenSystem and recycled after it is killed; code holds it through a TweenHandle.
class Tween {
public:
    /// A member of a sequence: a tween, or a callback when Item is null.
    struct Child {
        Tween* Item = nullptr;
        float At = 0.0f;
        std::function<void()> Call;
    };

    bool IsSequence() const { return _isSequence; }
    /// Delay plus every loop; infinite loops count once.
    float FullDuration() const;
    /// Time of one loop.
    float LoopDuration() const { return _duration; }
    float Position() const { return _position; }
    bool IsComplete() const { return _complete; }
    bool IsPlaying() const { return !_paused && !_complete; }
    int CompletedLoops() const;

private:
    friend class TweenSystem;
    friend class TweenHandle;
    friend class Sequence;
    friend class Tweens;

    void Reset();
    /// Moves to `position` (clamped to the whole tween). Forward moves fire callbacks;
    /// backward moves only show the values.
    void Seek(float position, bool callbacks);
    void RenderLoop(int loop, float from, float to, bool entered, bool callbacks);
    void RenderSequence(float from, float to, bool entered, bool callbacks);
    void ShowAt(float position);
    void Capture();
    void Apply(int loop, float progress);
    float SequenceTimeAt(int loop, float progress) const;
    int LoopAt(float local) const;
    /// The target was destroyed (or its destruction was asked for).
    bool TargetLost() const { return _hasTarget && (!_target || _target->IsDestroying()); }
    void Write(const Vector4& value);

    std::uint32_t _generation = 1;
    bool _inUse = false;
    bool _killed = false;
    bool _isSequence = false;
    Tween* _owner = nullptr;

    Ref<Object> _target;
    bool _hasTarget = false;
    const TweenAccessor* _accessor = nullptr;
    std::function<Vector4()> _getter;
    std::function<void(const Vector4&)> _setter;

    Vector4 _endValue;
    bool _explicitStart = false;
    Vector4 _start;
    Vector4 _change;
    TweenShape _shape = TweenShape::Lerp;
    RotateMode _rotateMode = RotateMode::FastBeyond360;
    bool _isRotation = false;
    bool _relative = false;
    bool _from = false;
    bool _replace = false;
    float _vibrato = 10.0f;
    float _elasticity = 1.0f;
    float _jumpPower = 0.0f;
    int _jumps = 1;

    float _duration = 0.0f;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::Unset;
    EaseFunction _easeFunction = nullptr;
    float _overshoot = 1.70158f;
    float _period = 0.0f;
    UpdateType _update = UpdateType::GameTime;
    bool _autoKill = true;
    bool _paused = false;

    float _position = 0.0f;
    float _sequenceTime = 0.0f;
    bool _started = false;
    bool _complete = false;

    std::vector<Child> _children;
    float _lastAppendAt = 0.0f;

    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onStepComplete;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
};

}  // namespace engine
