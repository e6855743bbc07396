/*
 * Scrolls by moving the content's anchored position while the viewport stays put. Measuring and
 * clamping happen in viewport space, and MoveContent converts the result to the content's parent
 * space and notifies listeners. Drag events move the content at once and add up the distance in
 * _dragMoved; LateUpdate turns that into a velocity during the drag and spends it as a glide after
 * release.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    // With no viewport set, the object's own transform has to be a RectTransform, as the cast does
    // not check.
    return static_cast<RectTransform&>(GetTransform());
}

void ScrollRect::SetDirections(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

engine::Rect ScrollRect::ContentBounds() const {
    RectTransform* content = _content.Get();
    if (!content) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    const RectTransform& viewport = Viewport();
    Vector2 min(Mathf::Infinity, Mathf::Infinity), max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    // Taking the extremes of all four corners keeps the bounds right when the content is scaled or
    // rotated against the viewport.
    for (const Vector3& corner : corners) {
        const Vector2 local(viewport.InverseTransformPoint(corner));
        min = Vector2::Min(min, local);
        max = Vector2::Max(max, local);
    }
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const engine::Rect content = ContentBounds();
    const engine::Rect view = Viewport().GetRect();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // Content that fits has no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.0f) return view.Min()[axis] > content.Min()[axis] ? 1.0f : 0.0f;
    // View from 0 to 100, content 300 long starting at -50: 50 / 200 = 0.25.
    return (view.Min()[axis] - content.Min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    const engine::Rect content = ContentBounds();
    const engine::Rect view = Viewport().GetRect();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedOnAxis: 0.25 with 200 hidden and a view starting at 0 asks for a
    // content minimum of -50. The value is not clamped.
    const float wantedMin = view.Min()[axis] - value * hidden;
    Vector2 delta;
    delta[axis] = wantedMin - content.Min()[axis];
    // Tiny differences are skipped, so setting the present position again does not invoke
    // onValueChanged.
    if (Mathf::Abs(delta[axis]) > 0.001f) MoveContent(delta);
}

// View 0 to 100 and content -50 to 250 allow moves from -150 to 50. Because both bounds include 0,
// content already past an end is not pulled back, just kept from going further.
Vector2 ScrollRect::ClampDelta(Vector2 delta) const {
    if (_movementType == MovementType::Unrestricted) return delta;
    const engine::Rect content = ContentBounds();
    const engine::Rect view = Viewport().GetRect();
    for (int axis = 0; axis < 2; ++axis) {
        // The content may not leave a gap inside the view (nor move when it is smaller).
        const float low = Mathf::Min(view.Max()[axis] - content.Max()[axis], 0.0f);
        const float high = Mathf::Max(view.Min()[axis] - content.Min()[axis], 0.0f);
        delta[axis] = content.Size()[axis] <= view.Size()[axis] ? 0.0f : Mathf::Clamp(delta[axis], low, high);
    }
    return delta;
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = _content.Get();
    if (!content) return;
    // From viewport space to the content's parent space.
    const RectTransform& viewport = Viewport();
    const Vector3 worldDelta = viewport.TransformVector({delta.x, delta.y, 0.0f});
    const Vector2 local =
        content->Parent() ? Vector2(content->Parent()->InverseTransformVector(worldDelta)) : Vector2(worldDelta);
    content->SetAnchoredPosition(content->AnchoredPosition() + local);
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || eventData.Button != PointerButton::Left) return;
    _dragging = true;
    StopMovement();
    _dragMoved = Vector2::Zero();
    _lastPointer = Vector2(Viewport().InverseTransformPoint({eventData.Position.x, eventData.Position.y, 0.0f}));
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !IsActiveAndEnabled()) return;
    const Vector2 pointer(Viewport().InverseTransformPoint({eventData.Position.x, eventData.Position.y, 0.0f}));
    Vector2 delta = pointer - _lastPointer;
    // Stored before clamping, so a pointer that overshoots an end moves the content again as soon
    // as it turns back.
    _lastPointer = pointer;
    if (!_horizontal) delta.x = 0.0f;
    if (!_vertical) delta.y = 0.0f;
    delta = ClampDelta(delta);
    // Several drag events may arrive before LateUpdate, so the distance is summed. It is the
    // clamped one: pushing against an end builds no speed.
    _dragMoved = _dragMoved + delta;
    if (delta.SqrMagnitude() > 0.0f) MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
    if (!_inertia) StopMovement();
}

void ScrollRect::LateUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0.0f) return;
    if (_dragging) {
        // The glide keeps the speed of the drag's last frames, smoothed over a few of them.
        const Vector2 speed = _dragMoved / dt;
        // The weight grows with the frame time: at 0.02 s the new speed counts for 0.2, from 0.1 s
        // on it replaces the old one.
        _velocity = Vector2::Lerp(_velocity, speed, Mathf::Min(1.0f, dt * 10.0f));
        _dragMoved = Vector2::Zero();
        return;
    }
    if (!_inertia || _velocity.SqrMagnitude() <= 0.0f) return;
    // The power makes the slowing independent of frame rate: at a rate of 0.135, a speed of 1000
    // is 135 after one second, however many frames that took.
    _velocity = _velocity * Mathf::Pow(_decelerationRate, dt);
    // Exponential decay does not reach zero by itself, so slow glides are cut off here.
    if (_velocity.Magnitude() < 1.0f) {
        StopMovement();
        return;
    }
    Vector2 delta = _velocity * dt;
    if (!_horizontal) delta.x = 0.0f;
    if (!_vertical) delta.y = 0.0f;
    const Vector2 allowed = ClampDelta(delta);
    // Reaching an end stops the glide on that axis.
    for (int axis = 0; axis < 2; ++axis)
        if (Mathf::Abs(allowed[axis] - delta[axis]) > 0.0001f) _velocity[axis] = 0.0f;
    if (allowed.SqrMagnitude() > 0.0f) MoveContent(allowed);
}

void ScrollRect::ScrollToTop() {
    // The rebuild must come first, as the top position is worked out from the content's current
    // size.
    if (RectTransform* content = _content.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    StopMovement();
    SetVerticalNormalizedPosition(1.0f);
}

}  // namespace engine
