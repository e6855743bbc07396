#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/mechanisms/ExecutableBool.h"
#include "game/mechanisms/Executor.h"
#include "game/mechanisms/input/IClickable.h"

/// A lever: a press flips its tumbler half round about its own x axis; when the flip ends it
/// fires the sender of its new state. Also a receiver of a bool signal.
class GameSceneSwitcher : public engine::Behaviour, public IClickable {
public:
    static constexpr float FlipTime = 0.5f;

    void Awake() override;
    void TryDownClick() override;
    void TryUpClick() override {}
    void Switch(bool state);
    void OnExecuteBool(bool state) { Switch(state); }
    void SetEnable(bool enable) { _isEnable = enable; }

    bool IsOn() const { return _isOn; }
    bool IsBusy() const { return _isBusy; }
    bool IsEnable() const { return _isEnable; }

    template <class V>
    void Fields(V& v) {
        v("_tumbler", _tumbler);
        v("_executorOn", _executorOn);
        v("_executorOff", _executorOff);
        v("_executable", _executable);
        v("_isDoubleSided", _isDoubleSided);
        v("_isDisableAfterFirstUse", _isDisableAfterFirstUse);
        v("_isOn", _isOn);
        v("_isBusy", _isBusy);
    }

private:
    void FlipCompleted();

    engine::Ref<engine::Transform> _tumbler;
    engine::Ref<Executor> _executorOn;
    engine::Ref<Executor> _executorOff;
    engine::Ref<ExecutableBool> _executable;
    bool _isDoubleSided = false;
    bool _isDisableAfterFirstUse = false;
    bool _isOn = false;
    bool _isBusy = false;
    bool _isEnable = true;
};
