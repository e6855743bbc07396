#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Arrow;
class Crossbow;

/// Gives up a pull that brings nothing back: an empty arrow that stays slow resets the
/// crossbow. A catch is always reeled in fully.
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
    engine::Ref<Crossbow> _crossbow;
    engine::Ref<Arrow> _arrow;
    float _minPullingResetSpeed = 0.5f;
    float _timeForReset = 1;
    float _resetTimer = 0;
};
