/*
 * Scales a bar's width without clamping: a maximum of 200 at 0.25 gives 50.
 */
#include "game/ui/widgets/FillRectTransformUi.h"

void FillRectTransformUi::SetValue(float v) {
    if (_rect) _rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _fillMax * v);
}
