#pragma once

#include "engine/core/math/Vector3.h"
#include "game/ui/widgets/TweenerData.h"

/// Moves the element by `_startPlace` from where it stands, then to `_endPlace` from there.
/// Its durations do not follow the speed.
class TweenerDataPositionChange : public TweenerData {
public:
    void Do(engine::Transform& element, std::function<void()> onEnd) override;

    template <class V>
    void Fields(V& v) {
        TweenerData::Fields(v);
        v("_startPlace", _startPlace);
        v("_endPlace", _endPlace);
        v("_startDuration", _startDuration);
        v("_endDuration", _endDuration);
    }

private:
    engine::Vector3 _startPlace{0, 2, 0};
    engine::Vector3 _endPlace{0, 0, 0};
    float _startDuration = 0.2f;
    float _endDuration = 0.2f;
};
