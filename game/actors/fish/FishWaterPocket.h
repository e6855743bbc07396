#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class AttachPlaceV2;
class AttacherV2;
class DragHandlerV2;

/// A small draggable container with its own grip: carried, it catches the fish in its reach;
/// put down, it keeps a fish out of water and lets it go in water.
class FishWaterPocket : public engine::Behaviour {
public:
    enum class ControlType : std::int32_t { Attach = 0, Mouse = 1 };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Only the dragger of the pocket's control type is active.
    void ValidateInEditor();

    /// Picked up.
    void OnAttached();
    /// Put down.
    void OnDeAttached();
    void OnCatch() { _isCatchPocket = true; }
    void OnDeCatch() { _isCatchPocket = false; }
    /// The grip lets go.
    void Release();

    bool IsAttachedPocket() const { return _isAttachedPocket; }
    bool IsCatchPocket() const { return _isCatchPocket; }

    template <class V>
    void Fields(V& v) {
        v("_attachDragger", _attachDragger);
        v("_mouseDragger", _mouseDragger);
        v("_catcher", _catcher);
        v("_rigid", _rigid);
        v("_attachOnStart", _attachOnStart);
        v("_dragOnAttach", _dragOnAttach);
        v("_controlType", _controlType);
    }

private:
    /// The grip holds a fish that is in water.
    bool HoldsFishInWater() const;
    bool HoldsFishOutOfWater() const;

    engine::Ref<AttachPlaceV2> _attachDragger;
    engine::Ref<DragHandlerV2> _mouseDragger;
    engine::Ref<AttacherV2> _catcher;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<engine::GameObject> _attachOnStart;
    float _dragOnAttach = 50;
    ControlType _controlType = ControlType::Attach;
    bool _isAttachedPocket = false;
    bool _isCatchPocket = false;
    float _cool = 0;
    int _dragStartToken = 0, _dragEndToken = 0;
};
