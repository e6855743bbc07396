#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/mechanisms/ExecutableBool.h"
#include "game/mechanisms/Executor.h"
#include "game/mechanisms/input/IClickable.h"

/// A push button: a press slides its moving part in (on) or back (off); when the slide ends it
/// shows its texture and fires the sender of its new state. Also a receiver of a bool signal.
class GameSceneButton : public engine::Behaviour, public IClickable {
public:
    static constexpr float PressedX = 0.3f;
    static constexpr float MoveTime = 0.5f;

    void Awake() override;
    void TryDownClick() override;
    void TryUpClick() override {}
    /// A signal switches even a busy button, and may turn a single-sided one off.
    void Switch(bool state);
    void OnExecuteBool(bool state) { Switch(state); }

    bool IsOn() const { return _isOn; }
    bool IsBusy() const { return _isBusy; }

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
        v("_textureOn", _textureOn);
        v("_textureOff", _textureOff);
        v("_renderer", _renderer);
        v("_executorOn", _executorOn);
        v("_executorOff", _executorOff);
        v("_executable", _executable);
        v("_isDoubleSided", _isDoubleSided);
        v("_isOn", _isOn);
        v("_isBusy", _isBusy);
    }

private:
    void MoveCompleted();

    engine::Ref<engine::Transform> _button;
    std::shared_ptr<engine::Texture2D> _textureOn;
    std::shared_ptr<engine::Texture2D> _textureOff;
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Ref<Executor> _executorOn;
    engine::Ref<Executor> _executorOff;
    engine::Ref<ExecutableBool> _executable;
    bool _isDoubleSided = false;
    bool _isOn = false;
    bool _isBusy = false;
};
