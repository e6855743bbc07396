/*
 * Flips a lever on a press or a signal and fires its sender only once the flip has ended. Both
 * routes meet in Switch, which marks the lever busy and starts the tween; FlipCompleted clears the
 * mark.
 */
#include "game/mechanisms/GameSceneSwitcher.h"

#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/ControlSignals.h"

void GameSceneSwitcher::Awake() {
    _isEnable = true;
    if (ExecutableBool* signal = _executable.Get()) signal->Subscribe(*this, &GameSceneSwitcher::OnExecuteBool);
}

void GameSceneSwitcher::TryDownClick() {
    // Only presses wait for a running flip; a signal goes straight to Switch.
    if (_isBusy) return;
    if (!_isOn || _isDoubleSided) Switch(!_isOn);
}

void GameSceneSwitcher::Switch(bool state) {
    if (!_isEnable || state == _isOn) return;
    _isOn = state;
    _isBusy = true;
    AudioManager* audio = Manager<AudioManager>::Instance();
    if (audio) audio->PlayOneShot(_isOn ? "switch_on" : "switch_off");
    engine::Transform* tumbler = _tumbler.Get();
    if (tumbler) {
        engine::Tweens::Kill(tumbler);
        engine::Tweens::LocalRotateBy(*tumbler, {_isOn ? 180.0f : -180.0f, 0, 0}, FlipTime)
            .OnComplete([self = engine::Ref<GameSceneSwitcher>(this)] {
                if (self) self->FlipCompleted();
            });
    }
    // The lever's clack: "switch_on" whichever way it flips.
    if (audio) audio->PlayOneShot("switch_on");
    // With no tumbler there is no tween to end the switch, so it completes here.
    if (!tumbler) FlipCompleted();
}

void GameSceneSwitcher::FlipCompleted() {
    _isBusy = false;
    // Comes before the sender fires, so a signal it sends back finds the lever disabled.
    if (_isDisableAfterFirstUse) _isEnable = false;
    FireSender(_isOn, _executorOn, _executorOff);
}
