/*
 * Resizes its own rectangle on each fitted axis to the minimum or preferred size its content
 * reports. Changes only mark the layout; the size is applied when SetLayout runs.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// SetLayout casts the transform without a check, which relies on this.
void ContentSizeFitter::Awake() { RectTransform::Ensure(GetGameObject()); }

void ContentSizeFitter::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    _horizontalFit = horizontal;
    _verticalFit = vertical;
    SetDirty();
}

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    // An unconstrained axis keeps the size it has.
    if (fit == FitMode::Unconstrained) return;
    auto& rect = static_cast<RectTransform&>(GetTransform());
    const LayoutSizes sizes = LayoutUtility::GetSizes(rect, axis);
    rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis),
                                   fit == FitMode::MinSize ? sizes.Min : sizes.Preferred);
}

}  // namespace engine
