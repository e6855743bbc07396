/*
 * Drags a rigid body with the pointer. Update starts a drag on the press and ends it on the
 * release, while FixedUpdate pushes the body in the physics steps where the button is held. The
 * start records the body's screen depth and its offset from the pointer, and later steps rebuild
 * the target from these two.
 */
#include "game/mechanisms/input/ObjectsDragger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/utils/Utils.h"

void ObjectsDragger::Awake() { _gameCamera.Reset(engine::Camera::Main()); }

void ObjectsDragger::Update() {
    if (engine::Input::GetMouseButtonDown(0)) TryStartDrag();
    if (engine::Input::GetMouseButtonUp(0)) ResetDrag();
}

void ObjectsDragger::FixedUpdate() {
    if (engine::Input::GetMouseButton(0)) Drag();
}

engine::Vector3 ObjectsDragger::GetMouseWorldPosition() const {
    const engine::Camera* camera = _gameCamera.Get();
    if (!camera) return {};
    engine::Vector3 mouse = engine::Input::MousePosition();
    mouse.z = mouseZCoord;
    return camera->ScreenToWorldPoint(mouse);
}

void ObjectsDragger::TryStartDrag() {
    if (PointerHits::OverUi()) return;
    _hits.Cast(_gameCamera.Get());
    for (size_t i = 0; i < _hits.Count(); ++i) {
        IDraggable* draggable = _hits.CandidateAt<IDraggable>(i);
        // A draggable may refuse, and the search then goes on to the next hit behind it.
        if (!draggable || !draggable->TryStartDrag()) continue;
        engine::Rigidbody* body = draggable->GetRigidBody();
        _draggableObjectData = {draggable, body};
        if (body) {
            // The depth must be set before the offset is taken, because GetMouseWorldPosition
            // reads it.
            mouseZCoord = _gameCamera->WorldToScreenPoint(body->Position()).z;
            // Keeps the grab point: a body at x 5 grabbed at x 4 gives 1, so a pointer at x 6 aims
            // it at 7 before the draggable's own offset is added.
            mouseOffset = body->Position() - GetMouseWorldPosition();
        }
        return;
    }
}

void ObjectsDragger::Drag() {
    engine::Rigidbody* body = _draggableObjectData.DraggableObject.Get();
    IDraggable* draggable = _draggableObjectData.DraggableInterface.Get();
    if (!body || !draggable) return;
    if (!draggable->TryDrag()) {
        ResetDrag();
        return;
    }
    const engine::Vector3 target = GetMouseWorldPosition() + mouseOffset + draggable->GetDraggableOffset();
    const engine::Vector3 position = body->Position();
    const engine::Vector3 toTarget = target - position;
    const float distance = toTarget.Magnitude();
    // On the target the direction is zero, which avoids a division by zero.
    const engine::Vector3 dir = distance > 1e-5f ? toTarget / distance : engine::Vector3();
    _direction = dir * _speed * draggable->GetDraggableModifier();
    // Only x and y count here: a gap of (3, 4) measures 5, so a minimum of 6 stops the body
    // instead of pushing it.
    if (draggable->GetMinimumDistanceMove() > std::hypot(toTarget.x, toTarget.y)) {
        body->SetVelocity({});
        return;
    }
    body->AddForce(_direction, engine::ForceMode::Acceleration);
    if (draggable->IsRotate())
        Utils::RotateReverseZ(body->GetTransform(), _direction,
                              std::min(1.0f, engine::Time::FixedDeltaTime() * draggable->RotateSpeed()));
}

void ObjectsDragger::ResetDrag() {
    if (!_draggableObjectData.DraggableObject) return;
    IDraggable* draggable = _draggableObjectData.DraggableInterface.Get();
    // Cleared before the callback, so a ResetDrag called from within TryEndDrag finds nothing left
    // to end.
    _draggableObjectData = {};
    if (draggable) draggable->TryEndDrag();
}
