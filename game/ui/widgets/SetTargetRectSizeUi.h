/*
 * Declares a size follower that works by polling: a change of the target is picked up at the next
 * Update, and nothing happens until both rectangles are set.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

/// Keeps a rectangle the size of another.
class SetTargetRectSizeUi : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_rect", _rect);
        v("_rectTarget", _rectTarget);
    }

    void Update() override;

private:
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::RectTransform> _rectTarget;
};
