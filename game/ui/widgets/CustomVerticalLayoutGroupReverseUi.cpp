#include "game/ui/widgets/CustomVerticalLayoutGroupReverseUi.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"

void CustomVerticalLayoutGroupReverseUi::SetLayout(int axis) {
    // The children are gathered afresh before each pass, so each vertical pass reverses once.
    if (axis == 1) std::reverse(_rectChildren.begin(), _rectChildren.end());
    engine::VerticalLayoutGroup::SetLayout(axis);
}

void CustomVerticalLayoutGroupReverseUi::ForceSetLayout() {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Rect());
}
