/*
 * Places the cap on the first drawn coordinate through AtStart, and hands the inherited renderer
 * references to Fields beside its own face.
 */
#pragma once

#include "game/actors/worm/GameSceneWormCap.h"

class GameSceneWormFace;

/// The outer end cap; it carries the face.
class GameSceneWormHead : public GameSceneWormCap {
public:
    GameSceneWormFace* Face() const { return _face.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_face", _face);
        v("_lineRender", _lineRender);
        v("_render", _render);
    }

protected:
    bool AtStart() const override { return true; }

private:
    engine::Ref<GameSceneWormFace> _face;
};
