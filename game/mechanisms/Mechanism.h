#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/GearType.h"
#include "game/mechanisms/input/IDraggable.h"

/// A draggable or self-turning mechanism of the level (gears, racks). While one is dragged,
/// the scene's mechanisms manager freezes or slows the others through the shared lists.
class Mechanism : public engine::Behaviour, public IDraggable {
public:
    bool IsRotate() override { return false; }
    float RotateSpeed() override { return 0; }
    bool TryDrag() override { return true; }
    float GetMinimumDistanceMove() override { return 0.5f; }
    engine::Rigidbody* GetRigidBody() override { return _rigidbody.Get(); }
    bool TryStartDrag() override;
    void TryEndDrag() override { EndDrag(); }

    /// Back to a dynamic body.
    virtual void Run();
    /// Frozen as a kinematic body.
    virtual void Stop();

    GearType GetGearType() const { return _gearType; }
    void SetGearType(GearType type) { _gearType = type; }

    /// Raised for every mechanism whose drag starts or ends, before its own lists.
    static engine::CallbackList<Mechanism*>& DragStarted();
    static engine::CallbackList<Mechanism*>& DragEnded();

    engine::CallbackList<> DragStart;
    engine::CallbackList<> DragEnd;

    template <class V>
    void Fields(V& v) {
        v("DragStart", DragStart);
        v("DragEnd", DragEnd);
        v("_rigidbody", _rigidbody);
        v("_gearType", _gearType);
    }

protected:
    void StartDrag();
    void EndDrag();

    engine::Ref<engine::Rigidbody> _rigidbody;
    GearType _gearType = GearType::None;
};

/// A mechanism whose drag pull comes from a settings asset.
template <class TSettings>
class TypedMechanism : public Mechanism {
public:
    float GetDraggableModifier() override {
        const auto& settings = _mechanismSettings.Get();
        return (settings ? settings->DragMoveModifier() : 1.0f) * _movePowerModifier;
    }
    engine::Vector3 GetDraggableOffset() override { return {}; }

    template <class V>
    void Fields(V& v) {
        Mechanism::Fields(v);
        v("_mechanismSettings", _mechanismSettings);
        v("_movePowerModifier", _movePowerModifier);
    }

protected:
    engine::AssetRef<TSettings> _mechanismSettings;
    float _movePowerModifier = 1;
};
