#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

/// Sizes its own rectangle to what its content asks (a text's lines, a layout group's children).
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontalFit; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetFit(FitMode horizontal, FitMode vertical);
    /// Applies the fit on `axis` (0 horizontal, 1 vertical).
    void SetLayout(int axis);

    void Awake() override;
    void OnEnable() override { SetDirty(); }

    template <class V>
    void Fields(V& v) {
        v("_horizontalFit", _horizontalFit);
        v("_verticalFit", _verticalFit);
    }

private:
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
