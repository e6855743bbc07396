#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/mechanisms/DragData.h"
#include "game/mechanisms/ExecutableBool.h"
#include "game/mechanisms/Mechanism.h"
#include "game/mechanisms/MechanismSettings.h"

/// A gear: turns by itself while rotatable and not dragged, holding its angular velocity so it
/// drives its neighbours through contact; slows instead of freezing while another mechanism is
/// dragged. All spinning gears share one looping sound.
class Gear : public TypedMechanism<GearSettings> {
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    bool TryStartDrag() override;
    void TryEndDrag() override;
    void Run() override;
    void Stop() override;

    /// True starts, false stops the gear's own rotation.
    void ChangeRotationState(bool state);
    void SetRotationSettings(bool isClockwiseRotation);
    void SetDragData(DragData data) { _dragData = data; }
    /// Subscribes to the on/off and the direction signals; a missing one logs "FATAL:".
    void SetExecutable(ExecutableBool* onOff, ExecutableBool* direction);

    bool IsSpinning = false;
    engine::GameObject* Bolt() const { return _bolt.Get(); }
    engine::GameObject* Spool() const { return _spool.Get(); }
    engine::Vector3 CurrentMaxAngularVelocity() const { return _currentMaxAngularVelocity; }
    float RotationMultiplier() const { return _rotationMultiplier; }

    template <class V>
    void Fields(V& v) {
        TypedMechanism<GearSettings>::Fields(v);
        v("_bolt", _bolt);
        v("_spool", _spool);
        v("_dragData", _dragData);
        v("_currentRotationVelocity", _currentRotationVelocity);
        v("_currentMaxAngularVelocity", _currentMaxAngularVelocity);
        v("_rotationMultiplier", _rotationMultiplier);
        v("_rotationIsActive", _rotationIsActive);
        v("_isClockwiseRotation", _isClockwiseRotation);
    }

private:
    friend class GearManager;
    void TakeSettings(bool slow);

    engine::Ref<engine::GameObject> _bolt;
    engine::Ref<engine::GameObject> _spool;
    DragData _dragData;
    engine::Vector3 _currentRotationVelocity;
    engine::Vector3 _currentMaxAngularVelocity;
    float _rotationMultiplier = 1;
    bool _rotationIsActive = true;
    bool _isClockwiseRotation = false;
};
