#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/IPointerColliderHandler.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/DragLimiter.h"

/// The first-generation drag: a press on its own trigger volume (when the event system sees
/// that object under the first touch) makes it move its body toward the pointer itself, by
/// placement, at `Speed` units per second slowed by `Drag`.
class DragHandler : public engine::Behaviour, public engine::IPointerColliderHandler {
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override { OnRelease(); }

    virtual void SetDragDistance(float) {}
    virtual void Move();
    virtual void OnDrag();
    virtual void OnRelease();
    virtual void DragStart();
    virtual void DragEnd();
    virtual void ResetConstrains();
    virtual void FreezeConstrains();

    /// Disabling during a drag ends it.
    void SetEnable(bool enable);
    void SetLimiter(DragLimiter* limiter) { Limiter.Reset(limiter); }
    void SetDrag(float drag) { Drag = drag; }
    void SetMovePosition(const engine::Vector3& position) { movePosition = position; }
    /// Takes the body's screen point and pointer offset again, as at a press.
    void RefreshOffset();
    bool IsDrag() const { return _isDrag; }

    int Layer = 8;
    engine::CallbackList<> OnClick;
    engine::CallbackList<> OnDragEventStart;
    engine::CallbackList<> OnDragEventEnd;
    engine::CallbackList<> OnDragEvent;
    engine::Ref<engine::Transform> LastPositionPointer;
    bool enable = true;
    engine::Ref<engine::Rigidbody> Rigid;
    float Speed = 5;
    float Drag = 0;
    engine::Ref<DragLimiter> Limiter;
    bool Stay = false;

    template <class V>
    void Fields(V& v) {
        v("Layer", Layer);
        v("LastPositionPointer", LastPositionPointer);
        v("enable", enable);
        v("Rigid", Rigid);
        v("Speed", Speed);
        v("Drag", Drag);
        v("Limiter", Limiter);
        v("Stay", Stay);
    }

protected:
    /// The pointer at the press's screen depth, in world space.
    engine::Vector3 PointerWorld() const;
    /// `from` moved toward `to` by at most `step`.
    static engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float step);

    engine::Vector3 screenPoint, offset, startPosition, movePosition, lastPosition;
    engine::RigidbodyConstraints rigidConstrains = engine::RigidbodyConstraints::None;
    bool _isDrag = false;

private:
    bool _pressed = false;
};

/// Drags by an ordinary force toward the pointer instead of placement.
class DragHandlerPhys : public DragHandler {
public:
    void Start() override;
    void Move() override;
    void OnRelease() override;
    void DragStart() override;
    void DragEnd() override;
    void ResetConstrains() override;
    void FreezeConstrains() override;

    float DragStartDistance = 0;
    float DragOnPress = 0;
    bool UseGravity = true;
    bool UnActiveFreezeRotation = false;
    bool FreeRotation = false;
    bool LockX = false;
    bool LockY = false;

    template <class V>
    void Fields(V& v) {
        DragHandler::Fields(v);
        v("DragStartDistance", DragStartDistance);
        v("DragOnPress", DragOnPress);
        v("UseGravity", UseGravity);
        v("UnActiveFreezeRotation", UnActiveFreezeRotation);
        v("FreeRotation", FreeRotation);
        v("LockX", LockX);
        v("LockY", LockY);
    }

private:
    float angularDragPrimal = 0;
    float dragPrimal = 0;
    engine::Vector3 _startRigidPos;
};

/// A drag that gets heavier the farther the body is from where the drag began.
class DragHandlerWithPower : public DragHandler {
public:
    void SetDragDistance(float distance) override { MaxDistance = ExtraDistance + distance; }
    void Move() override;
    void DragStart() override;

    float MaxDistance = 0;
    float ExtraDistance = 0;
    float DragMin = 0;
    float DragMax = 0;

    template <class V>
    void Fields(V& v) {
        DragHandler::Fields(v);
        v("MaxDistance", MaxDistance);
        v("ExtraDistance", ExtraDistance);
        v("DragMin", DragMin);
        v("DragMax", DragMax);
    }

private:
    engine::Vector3 dragStartPlace;
};
