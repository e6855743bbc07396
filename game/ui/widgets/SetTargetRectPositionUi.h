/*
 * Copies the target's position onto this component's own transform every frame, so the object
 * follows a moving target; without a target it stays where it is.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

/// Keeps its object where another rectangle is.
class SetTargetRectPositionUi : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_rect", _rect);
        v("_rectTarget", _rectTarget);
    }

    void Update() override {
        if (_rectTarget) GetTransform().SetPosition(_rectTarget->Position());
    }

private:
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::RectTransform> _rectTarget;
};
