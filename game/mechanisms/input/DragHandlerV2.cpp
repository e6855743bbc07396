/*
 * Answers the dragger's start, step and end calls and switches the body's drag, z rotation and
 * limiter along with them. The pull itself is not applied here; Drag only places the body when the
 * limiter refuses a step. IsDrag marks the span between DragStart and DragEnd, and the ending
 * paths test it, so a drag already ended by disabling does not raise its end event again on
 * release.
 */
#include "game/mechanisms/input/DragHandlerV2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void DragHandlerV2::Awake() {
    IsEnable = true;
    if (_rigid) _rigid->SetDrag(_dragModifierEnd);
    GetGameObject().SetLayer(static_cast<int>(_layerType));
    _startPosition = GetTransform().Position();
}

void DragHandlerV2::Start() {
    if (_rigid) rigidConstrains = _rigid->Constraints();
    // Registers this handler in the limiter's list, which Dragging searches; limiters that depend
    // on it refuse while no listed handler drags.
    if (DragLimiter* limiter = _limiter.Get()) limiter->SetDrag(this);
}

bool DragHandlerV2::TryStartDrag() {
    if (IsEnable) DragStart();
    // Read again after DragStart, so a listener that disables the handler makes the start report
    // false.
    return IsEnable;
}

bool DragHandlerV2::TryDrag() {
    if (IsEnable) Drag();
    return IsEnable;
}

void DragHandlerV2::TryEndDrag() {
    if (IsDrag) DragEnd();
}

void DragHandlerV2::DragStart() {
    // Set before the limiter and listeners are called, so they already see this handler as
    // dragging.
    IsDrag = true;
    if (_rigid) {
        _rigid->SetDrag(_dragModifierStart);
        _dragStartPosition = _rigid->Position();
    }
    if (_isRotate) SetEnableRotation(false);
    if (DragLimiter* limiter = _limiter.Get()) limiter->StartDrag();
    OnDragEventStart.Invoke();
}

void DragHandlerV2::Drag() {
    const engine::Vector3 toPrevious = _prevPos - GetTransform().Position();
    const float distance = toPrevious.Magnitude();
    DragDirection = distance > 1e-5f ? toPrevious / distance : engine::Vector3();
    if (DragLimiter* limiter = _limiter.Get(); limiter && _rigid) {
        if (limiter->Check(_startPosition)) {
            _prevPos = _rigid->Position();
            _anyStepAccepted = true;
        } else {
            _rigid->SetPosition(_anyStepAccepted ? _prevPos : _dragStartPosition);
            // Without this the speed gathered from the pull would carry the body away again after
            // it is put back.
            _rigid->SetVelocity({});
        }
    }
    OnDragEvent.Invoke();
}

void DragHandlerV2::DragEnd() {
    IsDrag = false;
    if (_rigid) _rigid->SetDrag(_dragModifierEnd);
    if (_isRotate) SetEnableRotation(true);
    if (DragLimiter* limiter = _limiter.Get()) limiter->EndDrag();
    OnDragEventEnd.Invoke();
}

void DragHandlerV2::SetEnable(bool enable) {
    // Cleared before DragEnd, so an end listener cannot start a new drag through TryStartDrag.
    IsEnable = enable;
    if (!enable && IsDrag) DragEnd();
}

void DragHandlerV2::SetEnableDrag(bool enable) {
    if (!enable && IsDrag) DragEnd();
}

void DragHandlerV2::SetEnableRotation(bool enable) {
    if (!_rigid) return;
    using engine::RigidbodyConstraints;
    const RigidbodyConstraints current = _rigid->Constraints();
    _rigid->SetConstraints(enable ? current & ~RigidbodyConstraints::FreezeRotationZ
                                  : current | RigidbodyConstraints::FreezeRotationZ);
}

void DragHandlerV2::SetDrag(float drag) {
    if (_rigid) _rigid->SetDrag(drag);
}

void DragHandlerV2::ResetConstrains() {
    // Restores the whole set saved in Start, which also discards a z rotation change made by
    // SetEnableRotation.
    if (_rigid) _rigid->SetConstraints(rigidConstrains);
}

void DragHandlerV2::FreezeConstrains() {
    if (_rigid) _rigid->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
}
