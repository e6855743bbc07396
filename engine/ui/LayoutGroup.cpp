/*
 * Shared base work for layout groups: choosing the children to place, aligning their block inside
 * the padding and storing the group's own sizes. Changed settings only mark the layout; the
 * placing happens when LayoutRebuilder runs it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Awake() { RectTransform::Ensure(GetGameObject()); }

// The unchecked cast relies on Awake having ensured a RectTransform.
RectTransform& LayoutGroup::Rect() const { return static_cast<RectTransform&>(GetTransform()); }

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void LayoutGroup::SetPadding(const RectOffset& padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::CollectChildren() {
    _rectChildren.clear();
    for (Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect && rect->GetGameObject().ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(*rect))
            _rectChildren.push_back(rect);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Anchors count in rows of three from the upper left: 5 gives column 2 and row 1, so 1 across
    // and 0.5 down.
    const int anchor = static_cast<int>(_childAlignment);
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const float required = requiredSpace + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    // With width 200, padding 10 on both sides and 100 required, the surplus is 80 and a centred
    // block starts at 10 + 40 = 50. A negative surplus moves a centred block back past the
    // padding.
    const float surplus = Rect().Size()[axis] - required;
    return (axis == 0 ? _padding.Left : _padding.Top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    _totals[axis] = {min, preferred, flexible};
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    if (size < 0.0f) size = child.SizeDelta()[axis];
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

}  // namespace engine
