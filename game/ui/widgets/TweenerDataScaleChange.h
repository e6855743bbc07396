#pragma once

#include "game/ui/widgets/TweenerData.h"

/// Squeezes the element to `_startScale` times its scale and lets it grow back; a higher speed
/// plays both phases faster.
class TweenerDataScaleChange : public TweenerData {
public:
    void Do(engine::Transform& element, std::function<void()> onEnd) override;

    template <class V>
    void Fields(V& v) {
        TweenerData::Fields(v);
        v("_startScale", _startScale);
        v("_startDuration", _startDuration);
        v("_endDuration", _endDuration);
    }

private:
    float PhaseDuration(float duration) const { return Speed() > 0 ? duration / Speed() : duration; }

    float _startScale = 0.8f;
    float _startDuration = 0.2f;
    float _endDuration = 0.2f;
};
