#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventHandlers.h"

/// Squeezes an element a little and lets it spring back each time it is pressed.
class TapTweenEffect : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override;

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("scaleDown", scaleDown);
        v("duration", duration);
    }

protected:
    void Awake() override;
    void OnDestroy() override { _scaleSequence.Kill(); }

private:
    /// The element to squeeze; its own when unset.
    engine::Ref<engine::Transform> target;
    float scaleDown = 0.95f;
    float duration = 0.1f;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _originalScale = engine::Vector3::One();
    engine::TweenHandle _scaleSequence;
};
