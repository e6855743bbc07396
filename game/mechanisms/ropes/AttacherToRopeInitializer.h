#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RopeSystem;

/// Hangs the attacher on its own object on one of a rope's parts shortly after the start, from
/// the place's side: the attacher stays free to join one other place. Then goes.
class AttacherToRopeInitializer : public engine::Behaviour {
public:
    void Start() override;

    engine::Ref<RopeSystem> Rope;
    int Segment = 0;

    template <class V>
    void Fields(V& v) {
        v("Rope", Rope);
        v("Segment", Segment);
    }

private:
    void Initialize();
};
