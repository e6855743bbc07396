/*
 * Splits a drag into pointer events that choose a target and a fixed step that moves the body
 * there. A press records the body's depth and its offset from the pointer, held frames turn the
 * pointer into movePosition, and FixedUpdate calls the virtual Move while _isDrag is set. Start
 * has to run before a drag, because it saves the constraints restored at the end. The base places
 * the body, DragHandlerPhys pushes it with a force, and DragHandlerWithPower shortens its steps as
 * the body gets farther from the drag's start.
 */
#include "game/mechanisms/input/DragHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/mechanisms/input/InputModuleV2.h"

using engine::RigidbodyConstraints;
using engine::Vector3;

void DragHandler::Awake() {
    GetGameObject().SetLayer(Layer);
    if (auto* volume = GetComponent<engine::Collider>()) volume->SetIsTrigger(true);
}

void DragHandler::Start() {
    if (!Rigid) return;
    startPosition = Rigid->Position();
    rigidConstrains = Rigid->Constraints();
}

Vector3 DragHandler::PointerWorld() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    Vector3 mouse = engine::Input::MousePosition();
    mouse.z = screenPoint.z;
    return camera->ScreenToWorldPoint(mouse);
}

Vector3 DragHandler::MoveTowards(const Vector3& from, const Vector3& to, float step) {
    const Vector3 delta = to - from;
    const float distance = delta.Magnitude();
    // Landing on the target when it is within one step prevents overshoot: from 9 toward 10 with
    // step 2 the result is 10. A negative step, as with Drag above 1, fails the first test, so the
    // zero test is what guards the division.
    return distance <= step || distance == 0 ? to : from + delta / distance * step;
}

void DragHandler::RefreshOffset() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !Rigid) return;
    // PointerWorld reads screenPoint.z, so the depth must be stored before the offset is taken.
    // With the body at x 3 and the pointer at 2.5 the offset is 0.5, which keeps the body from
    // jumping to the pointer.
    screenPoint = camera->WorldToScreenPoint(Rigid->Position());
    offset = Rigid->Position() - PointerWorld();
}

void DragHandler::OnMouseDown() {
    InputModuleV2* input = InputModuleV2::CurrentInput();
    _pressed = input && input->ObjectUnderPointer(&GetGameObject());
    if (!_pressed) return;
    // Clicks are reported even when dragging is disabled, and a listener can still change enable
    // before the test below.
    OnClick.Invoke();
    if (!enable) return;
    DragStart();
    RefreshOffset();
    // Until the first held frame the body stays where it was pressed, not at an old target.
    if (Rigid) movePosition = Rigid->Position();
}

void DragHandler::OnMouseDrag() {
    if (_pressed && _isDrag && enable) OnDrag();
}

void DragHandler::OnRelease() {
    _pressed = false;
    if (enable) DragEnd();
}

void DragHandler::OnDrag() {
    // Returns at once when called from OnMouseDrag, which requires _isDrag; it matters for a
    // direct call to OnDrag.
    DragStart();
    movePosition = PointerWorld() + offset;
    OnDragEvent.Invoke();
}

void DragHandler::SetEnable(bool value) {
    // Cleared before DragEnd, so an end listener that calls DragStart is refused.
    enable = value;
    if (!value && _isDrag) DragEnd();
}

void DragHandler::DragStart() {
    if (!enable || _isDrag) return;
    // Each drag begins at full speed; a value given to SetDrag during it lasts until the next
    // DragStart.
    Drag = 0;
    _isDrag = true;
    FreezeConstrains();
    if (Limiter) Limiter->StartDrag();
    OnDragEventStart.Invoke();
}

void DragHandler::DragEnd() {
    if (!_isDrag) return;
    _isDrag = false;
    ResetConstrains();
    if (Limiter) Limiter->EndDrag();
    OnDragEventEnd.Invoke();
}

void DragHandler::ResetConstrains() {
    if (Rigid) Rigid->SetConstraints(rigidConstrains);
}

void DragHandler::FreezeConstrains() {
    if (Rigid) Rigid->SetConstraints(RigidbodyConstraints::FreezeAll);
}

void DragHandler::FixedUpdate() {
    if (_isDrag) {
        if (LastPositionPointer) LastPositionPointer->SetPosition(lastPosition);
        Move();
    }
    // Applies on every fixed step, dragging or not.
    if (Stay && Rigid) Rigid->SetVelocity({});
}

void DragHandler::Move() {
    if (!Rigid) return;
    // Pins the target to the z held at Start, so the pointer moves the body in x and y only.
    movePosition.z = startPosition.z;
    // Speed is per second, so the fixed time step scales it: Speed 5, Drag 0.5 and a 0.02 s step
    // allow 0.05 units. Drag 1 leaves the body in place.
    const Vector3 candidate =
        MoveTowards(Rigid->Position(), movePosition, Speed * (1 - Drag) * engine::Time::FixedDeltaTime());
    // A refused candidate is dropped, not clamped, and the body waits for a target that passes.
    if (Limiter && !Limiter->Check(candidate)) return;
    if ((candidate - lastPosition).SqrMagnitude() < 1e-10f) return;
    const Vector3 back = lastPosition - candidate;
    const float length = back.Magnitude();
    // Stores a point one unit from the transform, back toward the earlier lastPosition: with the
    // transform at x 2, the candidate at 2.1 and the earlier value 0, the result is 1.
    lastPosition = GetTransform().Position() + (length > 1e-5f ? back / length : Vector3());
    Rigid->SetPosition(candidate);
}

void DragHandlerPhys::Start() {
    DragHandler::Start();
    if (Rigid) {
        // Saved before any drag, because FreezeConstrains overwrites both values with DragOnPress.
        angularDragPrimal = Rigid->AngularDrag();
        dragPrimal = Rigid->Drag();
    }
    _startRigidPos = GetTransform().LocalPosition();
}

void DragHandlerPhys::OnRelease() { DragHandler::OnRelease(); }

void DragHandlerPhys::DragStart() {
    if (!enable || _isDrag) return;
    _isDrag = true;
    FreezeConstrains();
    if (Limiter) Limiter->StartDrag();
    OnDragEventStart.Invoke();
    // Has to follow FreezeConstrains, which sets gravity back to UseGravity.
    if (Rigid) Rigid->SetUseGravity(false);
}

void DragHandlerPhys::DragEnd() {
    if (!Enabled() || !_isDrag) return;
    _isDrag = false;
    ResetConstrains();
    if (Limiter) Limiter->EndDrag();
    OnDragEventEnd.Invoke();
    if (Rigid && UseGravity) Rigid->SetUseGravity(true);
}

void DragHandlerPhys::FreezeConstrains() {
    if (!Rigid) return;
    Rigid->SetUseGravity(UseGravity);
    Rigid->SetDrag(DragOnPress);
    Rigid->SetAngularDrag(DragOnPress);
    // Z is frozen in every case. FreeRotation takes precedence over UnActiveFreezeRotation, and
    // LockX and LockY reach the constraints only when both are off, though Move applies them to
    // the target regardless.
    RigidbodyConstraints constraints = RigidbodyConstraints::FreezePositionZ;
    if (FreeRotation) {
        constraints = constraints | RigidbodyConstraints::FreezeRotation;
    } else if (UnActiveFreezeRotation) {
        constraints = constraints | RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY;
    } else {
        if (LockX) constraints = constraints | RigidbodyConstraints::FreezePositionX;
        if (LockY) constraints = constraints | RigidbodyConstraints::FreezePositionY;
    }
    Rigid->SetConstraints(constraints);
}

void DragHandlerPhys::ResetConstrains() {
    if (!Rigid) return;
    Rigid->SetUseGravity(UseGravity);
    Rigid->SetDrag(dragPrimal);
    Rigid->SetAngularDrag(angularDragPrimal);
    Rigid->SetConstraints(rigidConstrains);
}

void DragHandlerPhys::Move() {
    if (!Rigid) return;
    movePosition.z = startPosition.z;
    if (LockX) movePosition.x = _startRigidPos.x;
    if (LockY) movePosition.y = _startRigidPos.y;
    // Asks about the final target, whereas the base asks about the next step.
    if (Limiter && !Limiter->Check(movePosition)) return;
    if ((movePosition - lastPosition).SqrMagnitude() < 1e-10f) return;
    const Vector3 position = Rigid->Position();
    if (Vector3::Distance(position, movePosition) < DragStartDistance) return;
    const Vector3 toTarget = movePosition - position;
    const float distance = toTarget.Magnitude();
    const Vector3 dir = distance > 1e-5f ? toTarget / distance : Vector3();
    const Vector3 back = lastPosition - movePosition;
    const float length = back.Magnitude();
    lastPosition = position + (length > 1e-5f ? back / length : Vector3());
    // The direction is a unit vector, so the push does not grow with distance: Speed 5 and Drag
    // 0.2 give a force of 4. No time step is applied here, since the physics step integrates the
    // force.
    Rigid->AddForce(dir * Speed * (1 - Drag));
}

void DragHandlerWithPower::DragStart() {
    // Recorded before the base call sets _isDrag; the guard keeps a repeated call from moving the
    // origin mid-drag.
    if (!_isDrag && Rigid) dragStartPlace = Rigid->Position();
    DragHandler::DragStart();
}

void DragHandlerWithPower::Move() {
    if (!Rigid) return;
    const Vector3 position = Rigid->Position();
    // A MaxDistance of zero or less counts as fully stretched, which applies DragMax and avoids
    // the division.
    const float k =
        MaxDistance > 0 ? engine::Mathf::Clamp01(Vector3::Distance(dragStartPlace, position) / MaxDistance) : 1.0f;
    // With DragMin 0.2 and DragMax 0.8, a body halfway to MaxDistance has a drag of 0.5 and moves
    // at half Speed.
    const float step = (1 - (DragMin + (DragMax - DragMin) * k)) * Speed * engine::Time::FixedDeltaTime();
    Rigid->SetPosition(MoveTowards(position, movePosition, step));
}
