#include "game/ui/widgets/PulsingEffectObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/utils/DelayedCallHandler.h"

engine::Sequence Pulsing::Apply(engine::Transform& element) const {
    const engine::Vector3 scale = element.LocalScale();
    const int steps = 2 * count;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::Scale(element, {scale.x + strength, scale.y + strength, 0},
                                          steps > 0 ? duration / static_cast<float>(steps) : duration)
                        .SetLoops(steps, engine::LoopType::Yoyo));
    sequence.AppendInterval(delay);
    sequence.SetTarget(&element);
    if (loop) sequence.SetLoops(-1, loopType);
    if (ignoreTimescale) sequence.SetUpdate(engine::UpdateType::RealTime);
    return sequence;
}

engine::TweenHandle PulsingEffectObject::Play() {
    if (IsPlaying()) {
        _isWaitingForKill = false;
        return _pulsing;
    }
    Stop(true);
    _pulsing = pulsing.Apply(GetTransform());
    // A slow stop ends with the loop in which it was asked for.
    _pulsing.OnStepComplete([self = engine::Ref<PulsingEffectObject>(this)] {
        if (PulsingEffectObject* object = self.Get(); object && object->_isWaitingForKill) object->Stop(true);
    });
    return _pulsing;
}

void PulsingEffectObject::Stop(bool fastStop) {
    if (!_pulsing.IsActive()) return;
    if (!fastStop) {
        _isWaitingForKill = true;
        return;
    }
    _isWaitingForKill = false;
    // Back at the scale the pulse began with; a later Play starts a fresh pulse.
    _pulsing.Rewind();
    _pulsing.Kill();
}

void PulsingEffectObject::OnEnable() {
    if (!playOnAwake) return;
    DelayedCallHandler::Call(this, delayToAwakePulse, [this] { Play(); });
}
