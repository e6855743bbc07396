/*
 * Turns anchors, pivot and size delta into a rectangle and a local position. The rectangle is not
 * stored: GetRect works it out from the parent's on each call, up to the first ancestor that is
 * not a RectTransform. The setters for anchors, pivot and size go through ChangeRect, which holds
 * the anchored position still and hands the old rectangle down so that the children can hold
 * theirs.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) return *rect;
    return *object.AddComponent<RectTransform>();
}

// With no RectTransform as parent this is a default Rect, so callers need no null check.
Rect RectTransform::ParentRect() const {
    if (auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->GetRect();
    return {};
}

// Anchors that lie apart stretch the size with the parent. Parent 200 wide, anchors 0 and 1, size
// delta -20, pivot 0.5: the width is 200 * 1 - 20 = 180 and XMin is -90.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 size = Vector2::Scale(parentRect.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-Vector2::Scale(_pivot, size), size);
}

// The point in parent space where an anchored position of zero puts the pivot. Parent from -100 to
// 100, anchors 0 and 0.5, pivot 0.5: the fraction is 0.25 and the point -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor);
}

Vector2 RectTransform::AnchoredPosition() const { return Vector2(LocalPosition()) - AnchorReference(ParentRect()); }

void RectTransform::SetLocalXY(Vector2 xy) {
    const Vector3& local = LocalPosition();
    if (local.x != xy.x || local.y != xy.y) SetLocalPosition({xy.x, xy.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2 position) { SetLocalXY(AnchorReference(ParentRect()) + position); }

template <class Change>
void RectTransform::ChangeRect(Change change) {
    // Both must be read before change() runs; afterwards the same getters would answer for the new
    // values.
    const Vector2 anchored = AnchoredPosition();
    const Rect oldRect = GetRect();
    change();
    SetLocalXY(AnchorReference(ParentRect()) + anchored);
    if (!(GetRect() == oldRect)) KeepChildrenAnchored(oldRect);
}

void RectTransform::KeepChildrenAnchored(const Rect& oldRect) {
    const Rect newRect = GetRect();
    for (Transform* child : Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect) continue;
        // The child's local position still belongs to the old rectangle, so its offset is measured
        // against oldRect; AnchoredPosition() would already use the new one.
        const Vector2 anchored = Vector2(rect->LocalPosition()) - rect->AnchorReference(oldRect);
        const Rect childOld = rect->RectIn(oldRect);
        rect->SetLocalXY(rect->AnchorReference(newRect) + anchored);
        // A child whose rectangle stays equal ends the recursion, since nothing below it has to
        // move.
        if (!(rect->RectIn(newRect) == childOld)) rect->KeepChildrenAnchored(childOld);
    }
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (!(anchor == _anchorMin)) ChangeRect([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (!(anchor == _anchorMax)) ChangeRect([&] { _anchorMax = anchor; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (!(min == _anchorMin) || !(max == _anchorMax))
        ChangeRect([&] {
            _anchorMin = min;
            _anchorMax = max;
        });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (!(pivot == _pivot)) ChangeRect([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (!(sizeDelta == _sizeDelta)) ChangeRect([&] { _sizeDelta = sizeDelta; });
}

// Moves the lower-left corner and leaves the upper-right one. Pivot 0.5, size delta 100, position
// 0, offset from -50 to -30: the change is 20, the size delta 80, the position 10, and OffsetMax
// stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    SetSizeDelta(_sizeDelta - change);
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, Vector2::One() - _pivot));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    SetSizeDelta(_sizeDelta + change);
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, _pivot));
}

// Bypasses ChangeRect, so this object's local position stays too and AnchoredPosition() may read
// differently afterwards.
void RectTransform::AdoptRect(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _sizeDelta = sizeDelta;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 sizeDelta = _sizeDelta;
    // Takes off what the anchors already give: size 150 in a parent 200 wide with anchors 0 and 1
    // needs a size delta of -50.
    sizeDelta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    Vector2 anchorMin = _anchorMin;
    Vector2 anchorMax = _anchorMax;
    // With both anchors on one edge the parent's size drops out on this axis, so the size delta
    // below is the size itself.
    anchorMin[axis] = anchorMax[axis] = fromEnd ? 1.0f : 0.0f;
    SetAnchors(anchorMin, anchorMax);
    Vector2 sizeDelta = _sizeDelta;
    sizeDelta[axis] = size;
    SetSizeDelta(sizeDelta);
    Vector2 position = AnchoredPosition();
    // The pivot's place, not the edge's: right edge, inset 10, size 100, pivot 0.5 gives -10 - 50
    // = -60, which puts the right side at -10.
    position[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    SetAnchoredPosition(position);
}

void RectTransform::OnParentChanged() {
    if (auto* parent = dynamic_cast<RectTransform*>(Parent())) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = GetRect();
    corners[0] = TransformPoint({r.XMin(), r.YMin(), 0.0f});
    corners[1] = TransformPoint({r.XMin(), r.YMax(), 0.0f});
    corners[2] = TransformPoint({r.XMax(), r.YMax(), 0.0f});
    corners[3] = TransformPoint({r.XMax(), r.YMin(), 0.0f});
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 point) const {
    return Vector2(InverseTransformPoint({point.x, point.y, Position().z}));
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    const Rect r = GetRect();
    const Vector2 local = ScreenToLocalPoint(point);
    // Edges inclusive on both sides: a pointer on the border of a button still hits it.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace engine
