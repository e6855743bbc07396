#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameSceneWorm;

/// Hangs the attacher on its own object on one of a worm's parts shortly after the start, once
/// the worm has built its segments, then goes.
class AttacherToWormInitializer : public engine::Behaviour {
public:
    void Start() override;

    engine::Ref<GameSceneWorm> Worm;
    int Segment = 0;

    template <class V>
    void Fields(V& v) {
        v("Worm", Worm);
        v("Segment", Segment);
    }

private:
    void Initialize();
};
