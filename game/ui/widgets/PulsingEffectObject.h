#pragma once

#include "engine/input/IPointerColliderHandler.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventHandlers.h"
#include "game/ui/widgets/Pulsing.h"
#include "game/ui/widgets/TweenEffectObject.h"

/// Pulses its own element to draw the player's eye to it; a press on it stops the pulse.
class PulsingEffectObject : public TweenEffectObject,
                            public engine::IPointerDownHandler,
                            public engine::IPointerColliderHandler {
public:
    const ::TweenEffect& GetTweenEffect() const override { return pulsing; }
    /// The running pulse (a pending slow stop is called off), or a new one from the element's
    /// current scale.
    engine::TweenHandle Play() override;
    /// Fast: back to the scale the pulse began at, at once. Otherwise at the end of the current loop.
    void Stop(bool fastStop) override;
    /// A press: stops the pulse at once when `stopPulseOnClick` is set.
    void Click();
    bool IsPlaying() const { return _pulsing.IsActive() && _pulsing.IsPlaying(); }
    const Pulsing& PulsingParams() const { return pulsing; }

    void OnPointerDown(engine::PointerEventData&) override { Click(); }
    void OnMouseDown() override { Click(); }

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
