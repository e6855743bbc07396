#include "game/ui/widgets/PulsingEffectObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/utils/DelayedCallHandler.h"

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
    // Back at the scale the pulse began with. The rewound pulse is not kept: a later Play
    // starts a fresh one, so a kept one would only hold its pooled tweens.
    _pulsing.Rewind();
    _pulsing.Kill();
}

void PulsingEffectObject::Click() {
    if (stopPulseOnClick) Stop(true);
}

void PulsingEffectObject::OnEnable() {
    if (!playOnAwake) return;
    DelayedCallHandler::Call(this, delayToAwakePulse, [this] { Play(); });
}
