#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

/// The parameters of a pulse: `count` swells of `strength` within `duration` seconds, then a
/// pause of `delay` seconds, repeated while `loop` is set.
struct Pulsing {
    int count = 2;
    float strength = 0.1f;
    float duration = 0.6f;
    float delay = 1.1f;
    bool loop = true;
    engine::LoopType loopType = engine::LoopType::Restart;
    bool ignoreTimescale = false;

    Pulsing() = default;
    Pulsing(int pulses, float pulseStrength, float pulseDuration, float pulseDelay)
        : count(pulses), strength(pulseStrength), duration(pulseDuration), delay(pulseDelay) {}

    int Count() const { return count; }
    float Strength() const { return strength; }
    float Duration() const { return duration; }
    float Delay() const { return delay; }
    bool Loop() const { return loop; }
    engine::LoopType LoopType() const { return loopType; }

    /// The pulse of the element from its current scale.
    engine::Sequence Apply(engine::Transform& element) const;

    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("strength", strength);
        v("duration", duration);
        v("delay", delay);
        v("loop", loop);
        v("loopType", loopType);
        v("ignoreTimescale", ignoreTimescale);
    }
};

/// Pulses its own element to draw the player's eye to it.
class PulsingEffectObject : public engine::Behaviour {
public:
    /// The running pulse, or a new one from the element's current scale.
    engine::TweenHandle Play();
    /// Fast: back to the scale the pulse began at, at once. Otherwise at the end of the current loop.
    void Stop(bool fastStop);
    bool IsPlaying() const { return _pulsing.IsActive() && _pulsing.IsPlaying(); }
    const Pulsing& PulsingParams() const { return pulsing; }

    template <class V>
    void Fields(V& v) {
        v("pulsing", pulsing);
        v("playOnAwake", playOnAwake);
        v("delayToAwakePulse", delayToAwakePulse);
        v("stopPulseOnClick", stopPulseOnClick);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(true); }
    void OnDestroy() override { Stop(true); }

private:
    Pulsing pulsing;
    bool playOnAwake = false;
    float delayToAwakePulse = 0;
    bool stopPulseOnClick = true;
    engine::TweenHandle _pulsing;
    bool _isWaitingForKill = false;
};
