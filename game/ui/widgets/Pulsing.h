#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/widgets/TweenEffect.h"

/// The parameters of a pulse: `count` swells of `strength` within `duration` seconds, then a
/// pause of `delay` seconds, repeated while `loop` is set.
class Pulsing : public TweenEffect {
public:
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

    /// The pulse of the element from its current scale; one loop is the swells and the pause.
    engine::TweenHandle Apply(engine::Transform& element) const override;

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
