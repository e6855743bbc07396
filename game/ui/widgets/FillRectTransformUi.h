#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

/// A bar filled by its width: `_fillMax` wide at 1, wider above.
class FillRectTransformUi : public engine::Behaviour {
public:
    void SetValue(float v);

    template <class V>
    void Fields(V& v) {
        v("_rect", _rect);
        v("_fillMax", _fillMax);
        v("_autoGetMax", _autoGetMax);
    }

private:
    engine::Ref<engine::RectTransform> _rect;
    float _fillMax = 0;
    /// An authoring aid: the maximum follows the parent's width while editing.
    bool _autoGetMax = false;
};
