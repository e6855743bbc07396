#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/serial/MathCodecs.h"

namespace engine {

/// A transform laid out as a rectangle inside its parent's rectangle: anchors (fractions of
/// the parent), a pivot (fraction of itself), a size delta and an anchored position. The local
/// position stays the truth for x and y; the anchored position is read from it, so moves
/// through the Transform API and tweens of either agree. Changing the rectangle keeps the
/// children's anchored positions, as their anchors ask.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    /// The object's rectangle, replacing its plain transform first when it has none.
    static RectTransform& Ensure(GameObject& object);
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    /// Both anchors at once (one rectangle change instead of two).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// The pivot's offset from the anchors' reference point.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// The lower-left corner's offset from the lower-left anchor.
    Vector2 OffsetMin() const { return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(Vector2 offset);
    /// The upper-right corner's offset from the upper-right anchor.
    Vector2 OffsetMax() const { return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot); }
    void SetOffsetMax(Vector2 offset);
    /// Takes the rectangle its children were laid out in, as a template saved them: the children
    /// keep their local positions, where the setters above keep their anchored positions.
    void AdoptRect(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);

    /// The rectangle in local space, the pivot at the origin.
    Rect GetRect() const { return RectIn(ParentRect()); }
    Vector2 Size() const { return GetRect().Size(); }
    /// Lower left, upper left, upper right, lower right, in world space.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// Makes the rectangle `size` long on `axis`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors this rectangle to one parent edge, `inset` from it and `size` long across it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// True when the world point, seen along z, is inside the rectangle.
    bool ContainsScreenPoint(Vector2 point) const;
    /// The world point (taken at z = 0 of this rectangle's plane) in local space.
    Vector2 ScreenToLocalPoint(Vector2 point) const;

    template <class V>
    void Fields(V& v) {
        v("_anchorMin", _anchorMin);
        v("_anchorMax", _anchorMax);
        v("_pivot", _pivot);
        v("_sizeDelta", _sizeDelta);
    }

protected:
    /// A new parent's layout has one more child to place.
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Rect RectIn(const Rect& parentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void SetLocalXY(Vector2 xy);
    template <class Change>
    void ChangeRect(Change change);
    void KeepChildrenAnchored(const Rect& oldRect);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
