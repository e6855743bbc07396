#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Arrow;
class Crossbow;

/// Gives up a pull that brings nothing back: an empty arrow that stays slow resets the
/// crossbow. A catch is reeled in fully while the reel gets shorter; a reel that is no shorter
/// than its shortest for the reset time is stuck, and the crossbow lets the catch go and resets.
class CrossbowView : public engine::Behaviour {
public:
    void Update() override;
    float ResetTimer() const { return _resetTimer; }

    template <class V>
    void Fields(V& v) {
        v("_crossbow", _crossbow);
        v("_arrow", _arrow);
        v("_minPullingResetSpeed", _minPullingResetSpeed);
        v("_timeForReset", _timeForReset);
    }

private:
    void WatchReel(Crossbow& crossbow);

    engine::Ref<Crossbow> _crossbow;
    engine::Ref<Arrow> _arrow;
    float _minPullingResetSpeed = 0.5f;
    float _timeForReset = 1;
    float _resetTimer = 0;
    /// The fewest links the chain had while this catch is reeled in; -1 when none is.
    int _linksLeft = -1;
};
