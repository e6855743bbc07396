#pragma once

#include "game/actors/worm/GameSceneWormCap.h"

/// The inner end cap, closing the body at the hole.
class GameSceneWormTail : public GameSceneWormCap {
public:
    template <class V>
    void Fields(V& v) {
        v("_render", _render);
        v("_lineRender", _lineRender);
    }

protected:
    bool AtStart() const override { return false; }
};
