#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

/// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }

    template <class V>
    void Fields(V& v) {
        v("left", Left);
        v("right", Right);
        v("top", Top);
        v("bottom", Bottom);
    }
};

/// Places the active children of its rectangle (those not ignoring layout). Its own sizes are
/// those its children need, so groups nest. Changes are laid out before the next drawing, or
/// at once through LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    /// Gathers the children's sizes on `axis` (children's groups already gathered).
    virtual void CalculateLayoutInput(int axis) = 0;
    /// Places and sizes the children on `axis`.
    virtual void SetLayout(int axis) = 0;
    LayoutSizes GetLayoutSizes(int axis) const override { return _totals[axis]; }

    RectTransform& Rect() const;
    /// The children this group places, in order.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    template <class V>
    void Fields(V& v) {
        v("_padding", _padding);
        v("_childAlignment", _childAlignment);
    }

protected:
    void SetDirty();
    void CollectChildren();
    /// Where the block of `requiredSpace` (padding excluded) starts on `axis` for the alignment.
    float StartOffset(int axis, float requiredSpace) const;
    /// 0, 0.5 or 1: the alignment's place on `axis` (0 is left, and top for the vertical axis).
    float AlignmentOnAxis(int axis) const;
    void SetTotals(int axis, float min, float preferred, float flexible);
    /// Places a child from the left (axis 0) or top (axis 1) edge; a negative size keeps its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1.0f);

    std::vector<RectTransform*> _rectChildren;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    LayoutSizes _totals[2];
};

}  // namespace engine
