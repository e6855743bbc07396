#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

/// Turns its object about z toward a point of a line, at a relative place along it.
class WormCableAligmentToSegment : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> LineRender;
    /// 0 the first point, 1 the last.
    float Segment = 0;

    /// The line point aimed at: Segment x count rounded half to even, at most the last.
    static int PointIndex(float segment, int count);

    template <class V>
    void Fields(V& v) {
        v("LineRender", LineRender);
        v("Segment", Segment);
    }

public:
    void LateUpdate() override;

protected:
};
