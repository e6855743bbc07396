/*
 * Lays children out in a line, with the same code for rows and columns. CalculateLayoutInput
 * gathers the children on axis 0 and adds up their sizes along the line, or takes the largest
 * across it. SetLayout reads those totals back to decide how far each child grows from its minimum
 * towards its preferred size and beyond, so it must follow the calculation for that axis. Both get
 * a child's sizes from ChildSizes, which keeps the totals and the placement in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height) {
    _childControlWidth = width;
    _childControlHeight = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    _childForceExpandWidth = width;
    _childForceExpandHeight = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool reverse) {
    _reverseArrangement = reverse;
    SetDirty();
}

// Without control the child's own size delta is both minimum and preferred, so its share can't
// shrink below it. Force expand lifts the flexible size to at least 1 but keeps a larger one.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutUtility::GetSizes(child, axis);
    } else {
        sizes.Min = sizes.Preferred = child.SizeDelta()[axis];
    }
    if (expand) sizes.Flexible = Mathf::Max(sizes.Flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) {
        CollectChildren();
        // Reversed straight after collecting, so both axes and SetLayout walk the same order.
        if (_reverseArrangement) std::reverse(_rectChildren.begin(), _rectChildren.end());
    }
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // True when this axis runs across the line: the width of a column or the height of a row.
    const bool across = _vertical != (axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    for (RectTransform* child : _rectChildren) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (across) {
            totalMin = Mathf::Max(sizes.Min + padding, totalMin);
            totalPreferred = Mathf::Max(sizes.Preferred + padding, totalPreferred);
            totalFlexible = Mathf::Max(sizes.Flexible, totalFlexible);
        } else {
            totalMin += sizes.Min + _spacing;
            totalPreferred += sizes.Preferred + _spacing;
            totalFlexible += sizes.Flexible;
        }
    }
    // The loop added a spacing after each child, but there is none after the last. An empty group
    // added none, so nothing is taken off.
    if (!across && !_rectChildren.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetTotals(axis, totalMin, Mathf::Max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const float size = Rect().Size()[axis];
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool across = _vertical != (axis == 1);
    const float alignment = AlignmentOnAxis(axis);
    if (across) {
        const float inner = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        for (RectTransform* child : _rectChildren) {
            const LayoutSizes sizes = ChildSizes(*child, axis);
            // A child that can flex fills the inner size; another stops at its preferred size.
            // With an inner size of 180 and a preferred size of 100, it gets 180 or 100.
            const float required = Mathf::Clamp(inner, sizes.Min, sizes.Flexible > 0.0f ? size : sizes.Preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned within its share: 60 wide in
                // 100 at alignment 0.5 moves by 20.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    const LayoutSizes totals = GetLayoutSizes(axis);
    float position = axis == 0 ? Padding().Left : Padding().Top;
    float perFlexible = 0.0f;
    const float surplus = size - totals.Preferred;
    if (surplus > 0.0f) {
        // With nobody to take the surplus, the whole line is shifted by the alignment instead. The
        // preferred total includes the padding, which is taken off to pass the children's extent
        // alone.
        if (totals.Flexible == 0.0f)
            position =
                StartOffset(axis, totals.Preferred - (axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        else perFlexible = surplus / totals.Flexible;
    }
    // How far the children get from minimum to preferred size: totals of 200 and 300 in a size of
    // 250 give 0.5, so a child with 40 and 80 gets 60. Equal totals give 0, which also avoids
    // dividing by zero.
    const float minToPreferred =
        totals.Min != totals.Preferred ? Mathf::Clamp01((size - totals.Min) / (totals.Preferred - totals.Min)) : 0.0f;
    for (RectTransform* child : _rectChildren) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // The flexible part counts only when there is a surplus: 100 left over and a flexible
        // total of 2 add 50 per unit.
        const float childSize = Mathf::Lerp(sizes.Min, sizes.Preferred, minToPreferred) + sizes.Flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        position += childSize + _spacing;
    }
}

}  // namespace engine
