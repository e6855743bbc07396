#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/DragLimiter.h"
#include "game/mechanisms/input/IDraggable.h"
#include "game/mechanisms/input/LayerType.h"

/// Makes one body draggable by the scene's dragger: a light drag while idle, a thick one while
/// dragged (so the pull settles at a steady speed), an optional limiter asked every step.
class DragHandlerV2 : public engine::Behaviour, public IDraggable {
public:
    bool IsRotate() override { return _isRotate; }
    float RotateSpeed() override { return _rotateSpeed; }
    bool TryStartDrag() override;
    void TryEndDrag() override;
    bool TryDrag() override;
    float GetDraggableModifier() override { return _powerModifier * _extraMultiplyMovePower; }
    engine::Vector3 GetDraggableOffset() override { return {_offset.x, _offset.y, 0}; }
    float GetMinimumDistanceMove() override { return _minimalDistanceToMove; }
    engine::Rigidbody* GetRigidBody() override { return _rigid.Get(); }

    void Awake() override;
    void Start() override;
    virtual void Drag();
    virtual void DragStart();
    virtual void DragEnd();
    virtual void ResetConstrains();
    virtual void FreezeConstrains();

    /// Disabling during a drag ends it.
    void SetEnable(bool enable);
    /// False during a drag ends it; the enable flag is left alone.
    void SetEnableDrag(bool enable);
    /// False freezes the body's turn about z, true frees it; other constraints stay.
    void SetEnableRotation(bool enable);
    /// Sets the limiter only; it does not enter the limiter's list.
    void SetLimiter(DragLimiter* limiter) { _limiter.Reset(limiter); }
    void RemoveLimiter() { _limiter.Reset(); }
    DragLimiter* Limiter() const { return _limiter.Get(); }
    void SetMovePower(float power) { _powerModifier = power; }
    /// Adds to the second multiplier.
    void SetExtraMultiplyMovePower(float power) { _extraMultiplyMovePower += power; }
    /// The body's linear drag.
    void SetDrag(float drag);

    engine::CallbackList<> OnDragEventStart;
    engine::CallbackList<> OnDragEventEnd;
    engine::CallbackList<> OnDragEvent;

    bool IsDrag = false;
    bool IsEnable = true;
    /// Unit vector from the handler toward the last accepted position (the world origin until
    /// a limiter first accepts).
    engine::Vector3 DragDirection;

    template <class V>
    void Fields(V& v) {
        v("_minimalDistanceToMove", _minimalDistanceToMove);
        v("_layerType", _layerType);
        v("_rigid", _rigid);
        v("_powerModifier", _powerModifier);
        v("_dragModifierStart", _dragModifierStart);
        v("_dragModifierEnd", _dragModifierEnd);
        v("_isRotate", _isRotate);
        v("_rotateSpeed", _rotateSpeed);
        v("_limiter", _limiter);
        v("_offset", _offset);
    }

protected:
    float _minimalDistanceToMove = 0.5f;
    LayerType _layerType = LayerType::MouseLayer;
    engine::Ref<engine::Rigidbody> _rigid;
    float _powerModifier = 10;
    float _dragModifierStart = 5;
    float _dragModifierEnd = 0.1f;
    bool _isRotate = false;
    float _rotateSpeed = 0;
    engine::Ref<DragLimiter> _limiter;
    engine::Vector2 _offset{0, 0.5f};
    float _extraMultiplyMovePower = 1;
    engine::RigidbodyConstraints rigidConstrains = engine::RigidbodyConstraints::None;
    engine::Vector3 _startPosition;
    engine::Vector3 _prevPos;

private:
    /// Where a refused step goes back to while no step was ever accepted.
    engine::Vector3 _dragStartPosition;
    bool _anyStepAccepted = false;
};
