#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/widgets/TweenEffect.h"

/// A component that plays a tween effect on its own element.
class TweenEffectObject : public engine::Behaviour {
public:
    virtual const ::TweenEffect& GetTweenEffect() const = 0;
    /// The running effect, or a new one.
    virtual engine::TweenHandle Play() = 0;
    virtual void OnAwake() {}
    /// Reads what the effect needs from the scene before it first plays.
    virtual void BakeValues() {}
    virtual void Stop(bool fastStop) = 0;

protected:
    void Awake() override {
        BakeValues();
        OnAwake();
    }
};
