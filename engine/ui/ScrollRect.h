#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/serial/MathCodecs.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

/// A viewport that the pointer drags its content through. Normalised positions run from 0
/// (content at its left or bottom end) to 1 (right or top end). With inertia the content glides
/// on after a release at the drag's last speed, slowing by `_decelerationRate` (the share of
/// speed left after one second) on real time. Disabling the component turns the pointer off;
/// code can still scroll.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    CallbackList<Vector2> onValueChanged;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content.Reset(content); }
    /// The visible window; its own rectangle when unset.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport.Reset(viewport); }
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetDirections(bool horizontal, bool vertical);
    MovementType Movement() const { return _movementType; }
    void SetMovement(MovementType type) { _movementType = type; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }
    bool IsDragging() const { return _dragging; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    /// The glide's speed in viewport units per second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vector2::Zero(); }
    /// Lays the content out now and shows its top end, with no glide left.
    void ScrollToTop();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override {
        _dragging = false;
        StopMovement();
    }
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_content", _content);
        v("_viewport", _viewport);
        v("_horizontal", _horizontal);
        v("_vertical", _vertical);
        v("_movementType", _movementType);
        v("_inertia", _inertia);
        v("_decelerationRate", _decelerationRate);
        v("onValueChanged", onValueChanged);
    }

private:
    /// The content's rectangle in the viewport's space.
    engine::Rect ContentBounds() const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    /// Moves the content by `delta` in viewport space.
    void MoveContent(Vector2 delta);
    Vector2 ClampDelta(Vector2 delta) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Clamped;
    bool _inertia = false;
    float _decelerationRate = 0.135f;
    bool _dragging = false;
    Vector2 _lastPointer;
    Vector2 _velocity;
    /// The drag moved since the last frame's speed reading.
    Vector2 _dragMoved;
};

}  // namespace engine
