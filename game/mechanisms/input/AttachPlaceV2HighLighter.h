#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/mechanisms/input/IDragHandlerHightLightObject.h"
#include "game/mechanisms/input/ObjectOutliner.h"

/// Shows its place's outline while a dragged attacher has the place in reach.
class AttachPlaceV2HighLighter : public engine::Behaviour, public IDragHandlerHightLightObject {
public:
    void HightLightOn() override {
        if (_outline) _outline->Show(true);
    }
    void HightLightOff() override {
        if (_outline) _outline->Show(false);
    }

    template <class V>
    void Fields(V& v) {
        v("_outline", _outline);
    }

private:
    engine::Ref<ObjectOutliner> _outline;
};
