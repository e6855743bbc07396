#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/mechanisms/ExecutableBool.h"
#include "game/mechanisms/Executor.h"
#include "game/mechanisms/input/AttachPlaceV2.h"

/// A switch worked by the level's physics: pulling its handle to the bottom turns it on,
/// pushing it back to the top turns a double-sided one off. A signal moves the handle itself.
class GameSceneSwitcherPhysic : public engine::Behaviour {
public:
    static constexpr float PollPeriod = 0.1f;
    static constexpr float HandleMoveTime = 1.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// False, changing nothing, when disabled, already in `state`, busy, or asked off while
    /// single-sided.
    bool Switch(bool state);
    /// Switches and moves the handle to the matching end; the poll waits for the move.
    void OnExecuteBool(bool state);
    /// Whatever the value, the handle lets go of everything and stops taking attachers.
    void SetEnable(bool value);

    bool IsOn() const { return _isOn; }
    bool IsBusy() const { return _isBusy; }
    bool IsEnable() const { return _isEnable; }
    float Percent() const { return _percent; }
    engine::Vector3 UpperPos() const { return _upperPos; }
    engine::Vector3 LowerPos() const { return _lowerPos; }

    template <class V>
    void Fields(V& v) {
        v("_tumbler", _tumbler);
        v("_executorOn", _executorOn);
        v("_executorOff", _executorOff);
        v("_executable", _executable);
        v("_attach", _attach);
        v("_isDoubleSided", _isDoubleSided);
        v("_isDisableAfterFirstUse", _isDisableAfterFirstUse);
        v("_isOn", _isOn);
        v("_isBusy", _isBusy);
        v("_upperPos", _upperPos);
        v("_lowerPos", _lowerPos);
        v("_percent", _percent);
    }

private:
    engine::Routine Poll();

    engine::Ref<engine::Transform> _tumbler;
    engine::Ref<Executor> _executorOn;
    engine::Ref<Executor> _executorOff;
    engine::Ref<ExecutableBool> _executable;
    engine::Ref<AttachPlaceV2> _attach;
    bool _isDoubleSided = false;
    bool _isDisableAfterFirstUse = false;
    bool _isOn = false;
    bool _isBusy = false;
    bool _isEnable = true;
    engine::Vector3 _upperPos;
    engine::Vector3 _lowerPos;
    float _percent = 0;
};
