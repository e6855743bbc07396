#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

/// A handle to a running tween. It reads as inactive once the tween was killed (also when
/// its pooled storage now runs another tween), so it may be kept as long as one likes.
/// Setters chain: `Tweens::Scale(t, 2, 1).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo)`.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* tween) : _tween(tween), _generation(tween ? tween->_generation : 0) {}

    /// Alive: not killed (a completed tween kept by SetAutoKill(false) is still active).
    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds played, delay included.
    float Elapsed() const;
    /// One loop, or the whole tween with its delay and loops (endless loops count once).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    Object* Target() const;

    /// On a sequence it shapes the whole timeline, which is otherwise even.
    TweenHandle& SetEase(Ease ease, float overshoot = 1.70158f, float period = 0.0f);
    TweenHandle& SetEase(EaseFunction curve);
    /// -1 loops forever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetUpdate(UpdateType type);
    /// The end value is added to the start value.
    TweenHandle& SetRelative(bool relative = true);
    /// Plays from the given value to the current one.
    TweenHandle& From();
    /// False keeps a completed tween for Rewind or Restart until it is killed.
    TweenHandle& SetAutoKill(bool autoKill);
    /// Ties a value tween to an object: killed by target with it, stopped when it is destroyed.
    TweenHandle& SetTarget(Object* target);
    /// Kills every other tween of the same property of the same target.
    TweenHandle& ReplaceRunning();

    TweenHandle& OnStart(std::function<void()> call);
    TweenHandle& OnUpdate(std::function<void()> call);
    /// After each loop (and after the last).
    TweenHandle& OnStepComplete(std::function<void()> call);
    TweenHandle& OnComplete(std::function<void()> call);
    TweenHandle& OnKill(std::function<void()> call);

    void Pause();
    void Play();
    void TogglePause();
    /// Back to the start values, paused.
    void Rewind();
    /// From the start again, playing.
    void Restart();
    /// Jumps to the end (the end of the current loop when endless), firing the callbacks.
    void Complete();
    void Kill(bool complete = false);
    /// Jumps to `position` seconds; paused unless `play`.
    void Goto(float position, bool play = false);

    bool operator==(const TweenHandle& other) const { return Get() == other.Get(); }

protected:
    friend class Sequence;
    Tween* Get() const {
        return _tween && _tween->_generation == _generation && _tween->_inUse && !_tween->_killed ? _tween : nullptr;
    }

private:
    Tween* _tween = nullptr;
    std::uint32_t _generation = 0;
};

/// A tween made of tweens and callbacks placed on a timeline. Members are added before it
/// first plays; they then belong to the sequence and play under its clock and loops.
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(Tween* tween) : TweenHandle(tween) {}

    /// After everything so far.
    Sequence& Append(const TweenHandle& tween);
    /// At the same time as the last appended or inserted member.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float at, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float at, std::function<void()> call);

private:
    Tween* Editable() const;
    void Place(float at, const TweenHandle& tween);
};

}  // namespace engine
