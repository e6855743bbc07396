#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/mechanisms/input/AttachPlaceV2.h"

/// Joins the attacher on its own object to `AttachPlace` at the first frame, then goes.
class AttacherInitializer : public engine::Behaviour {
public:
    void Start() override;

    engine::Ref<AttachPlaceV2> AttachPlace;

    template <class V>
    void Fields(V& v) {
        v("AttachPlace", AttachPlace);
    }
};
