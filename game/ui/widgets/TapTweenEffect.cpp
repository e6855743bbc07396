/*
 * Plays a two-step squeeze on each press, 0.2 seconds long with the default duration.
 */
#include "game/ui/widgets/TapTweenEffect.h"

#include "engine/tween/Tweens.h"

void TapTweenEffect::Awake() {
    // Read once, so a press in the middle of a squeeze does not take a half-squeezed scale for the
    // resting one.
    _originalScale = GetTransform().LocalScale();
    _target = target ? target : engine::Ref<engine::Transform>(&GetTransform());
}

void TapTweenEffect::OnPointerDown(engine::PointerEventData&) {
    engine::Transform* element = _target.Get();
    if (!element) return;
    // Two sequences would otherwise scale the element at the same time.
    _scaleSequence.Kill();
    engine::Sequence squeeze = engine::Tweens::NewSequence();
    squeeze.Append(engine::Tweens::Scale(*element, _originalScale * scaleDown, duration))
        .Append(engine::Tweens::Scale(*element, _originalScale, duration))
        .SetEase(engine::Ease::InOutQuad);
    squeeze.SetTarget(element);
    _scaleSequence = squeeze;
}
