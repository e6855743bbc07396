#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

class GameSceneWorm;

/// Keeps an outline's caps on the worm's caps and its line as wide as the worm plus a margin.
class GameSceneWormContour : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_worm", _worm);
        v("_head", _head);
        v("_tail", _tail);
        v("_lineRenderer", _lineRenderer);
        v("_width", _width);
    }

public:
    void LateUpdate() override;

private:
    engine::Ref<GameSceneWorm> _worm;
    engine::Ref<engine::Transform> _head;
    engine::Ref<engine::Transform> _tail;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    float _width = 0;
};
