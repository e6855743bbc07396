/*
 * Copies the target's size to the rectangle on each update, one axis at a time, keeping its
 * anchors.
 */
#include "game/ui/widgets/SetTargetRectSizeUi.h"

void SetTargetRectSizeUi::Update() {
    if (!_rect || !_rectTarget) return;
    const engine::Vector2 size = _rectTarget->Size();
    _rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    _rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}
