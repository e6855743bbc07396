/*
 * Runs a button press in two stages: Switch changes the state and starts the move, and
 * MoveCompleted swaps the texture and fires the sender for that state. _isBusy spans the two, so
 * clicks during the move are ignored.
 */
#include "game/mechanisms/GameSceneButton.h"

#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/ControlSignals.h"

void GameSceneButton::Awake() {
    if (ExecutableBool* signal = _executable.Get()) signal->Subscribe(*this, &GameSceneButton::OnExecuteBool);
}

void GameSceneButton::TryDownClick() {
    if (_isBusy) return;
    // A button that is not double-sided can be clicked on but not off.
    if (!_isOn || _isDoubleSided) Switch(!_isOn);
}

void GameSceneButton::Switch(bool state) {
    if (state == _isOn) return;
    _isOn = state;
    _isBusy = true;
    if (engine::Transform* part = _button.Get()) {
        engine::Tweens::Kill(part);
        engine::Tweens::LocalMoveX(*part, _isOn ? PressedX : 0.0f, MoveTime)
            .OnComplete([self = engine::Ref<GameSceneButton>(this)] {
                if (self) self->MoveCompleted();
            });
    } else {
        // With no part to move, the press completes at once.
        MoveCompleted();
    }
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayClick();
}

void GameSceneButton::MoveCompleted() {
    if (engine::MeshRenderer* renderer = _renderer.Get())
        if (engine::Material* material = renderer->GetMaterial())
            material->mainTexture = _isOn ? _textureOn : _textureOff;
    // Cleared before the sender fires, so a receiver can already click the button again.
    _isBusy = false;
    FireSender(_isOn, _executorOn, _executorOff);
}
