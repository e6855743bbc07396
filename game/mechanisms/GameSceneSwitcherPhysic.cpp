#include "game/mechanisms/GameSceneSwitcherPhysic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/ControlSignals.h"

void GameSceneSwitcherPhysic::Awake() {
    _isEnable = true;
    if (ExecutableBool* signal = _executable.Get()) signal->Subscribe(*this, &GameSceneSwitcherPhysic::OnExecuteBool);
}

void GameSceneSwitcherPhysic::Start() {
    AttachPlaceV2* handle = _attach.Get();
    if (!handle) return;
    const engine::Vector3 own = GetTransform().Position();
    _upperPos = handle->GetTransform().Position();
    // The handle's lower end is its upper end mirrored about the switch. Measured from the
    // heights' sizes (||own y| - |handle y||) instead, the travel would shrink or vanish for a
    // switch and handle on either side of y = 0, and the switch could never be pulled on.
    _lowerPos = {own.x, own.y - std::abs(_upperPos.y - own.y), own.z};
    StartRoutine(Poll());
}

void GameSceneSwitcherPhysic::Update() {
    AttachPlaceV2* handle = _attach.Get();
    if (!handle) return;
    const float range = _upperPos.y - _lowerPos.y;
    // A handle that starts level with the switch has no travel: it reads as at the top.
    _percent = std::abs(range) > 1e-6f ? (handle->GetTransform().Position().y - _lowerPos.y) / range : 1.0f;
    if (engine::Transform* tumbler = _tumbler.Get()) {
        const float p = std::clamp(_percent, 0.0f, 1.0f);
        const engine::Quaternion aim = engine::Quaternion::Euler(90 - 180 * p, 180, 0);
        tumbler->SetRotation(engine::Quaternion::Slerp(tumbler->Rotation(), aim, engine::Time::DeltaTime() * 10));
    }
}

engine::Routine GameSceneSwitcherPhysic::Poll() {
    while (true) {
        co_await engine::WaitForSeconds(PollPeriod);
        if (_isOn && _percent > 0.9f) Switch(false);
        else if (!_isOn && _percent < 0.1f) Switch(true);
    }
}

bool GameSceneSwitcherPhysic::Switch(bool state) {
    if (!_isEnable || state == _isOn || _isBusy || (!state && !_isDoubleSided)) return false;
    _isOn = state;
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot(_isOn ? "switch_on" : "switch_off");
    if (engine::Transform* tumbler = _tumbler.Get()) engine::Tweens::Kill(tumbler);
    FireSender(_isOn, _executorOn, _executorOff);
    if (_isDisableAfterFirstUse) SetEnable(false);
    return true;
}

void GameSceneSwitcherPhysic::OnExecuteBool(bool state) {
    if (!Switch(state)) return;
    AttachPlaceV2* handle = _attach.Get();
    if (!handle) return;
    _isBusy = true;
    engine::Tweens::Move(handle->GetTransform(), _isOn ? _lowerPos : _upperPos, HandleMoveTime)
        .OnComplete([self = engine::Ref<GameSceneSwitcherPhysic>(this)] {
            if (self) self->_isBusy = false;
        });
}

void GameSceneSwitcherPhysic::SetEnable(bool value) {
    _isEnable = value;
    if (AttachPlaceV2* handle = _attach.Get()) {
        handle->DeAttachAll();
        handle->SetEnable(false, false);
    }
}
