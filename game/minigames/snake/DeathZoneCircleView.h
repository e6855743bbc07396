#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

class DeathZoneCircle;

/// Draws the safe circle's edge as a closed line and scales the area mask with it, every 0.05 s.
class DeathZoneCircleView : public engine::Behaviour {
public:
    static constexpr float Period = 0.05f;

    void Awake() override;
    /// One refresh of the mask and the edge.
    void Refresh();

    template <class V>
    void Fields(V& v) {
        v("_maskMultiplier", _maskMultiplier);
        v("_circle", _circle);
        v("_area", _area);
        v("_render", _render);
        v("_circleResolution", _circleResolution);
    }

private:
    engine::Routine Run();

    float _maskMultiplier = 2;
    engine::Ref<DeathZoneCircle> _circle;
    engine::Ref<engine::Transform> _area;
    engine::Ref<engine::LineRenderer> _render;
    int _circleResolution = 64;
};
