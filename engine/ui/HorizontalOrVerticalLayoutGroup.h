/*
 * Keeps the settings that rows and columns share, with the direction as the one difference between
 * the two concrete classes. Each layout setter marks the group dirty, so a change reaches the
 * children through a later layout pass, not within the setter.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places children in a row or a column with spacing between them; optionally sizes them
/// (control) and shares out the space left over (force expand).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return _childControlWidth; }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlSize(bool width, bool height);
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpand(bool width, bool height);
    /// Places the last child first.
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool reverse);

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("_spacing", _spacing);
        v("_childControlWidth", _childControlWidth);
        v("_childControlHeight", _childControlHeight);
        v("_childForceExpandWidth", _childForceExpandWidth);
        v("_childForceExpandHeight", _childForceExpandHeight);
        v("_reverseArrangement", _reverseArrangement);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;

    // Fixed by the subclass's constructor and left out of Fields, unlike the settings below.
    bool _vertical;
    float _spacing = 0.0f;
    // With control off on an axis, the child's size delta is taken as its size there, and the
    // group sets just its position.
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    // Acts even when control is off: the child's share of the space grows, and the child is
    // aligned inside it at its own size.
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _reverseArrangement = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
