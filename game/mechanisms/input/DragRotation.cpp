/*
 * Follows the start and end events of a DragHandlerV2, freezing the body's z rotation for the
 * length of the drag and recording where the body and pointer were. Awake derives the angle limits
 * from the starting rotation, Start subscribes, and OnDestroy uses the stored tokens to
 * unsubscribe.
 */
#include "game/mechanisms/input/DragRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void DragRotation::Awake() {
    _startRotation = GetTransform().Rotation();
    // Wraps the starting angle into 0 to 360 before the limits are built on it: a start of -30
    // becomes 330, and a _minZAngle of 60 then gives 300. The limits themselves are not wrapped
    // and can fall outside that range.
    const float z = engine::Mathf::Repeat(_startRotation.EulerAngles().z, 360.0f);
    _minZAngleCurrent = z + _minZAngle - 90;
    _maxZAngleCurrent = z + _maxZAngle - 90;
}

void DragRotation::Start() {
    _enable = false;
    DragHandlerV2* drag = _drag.Get();
    if (!drag) return;
    // Fetched before subscribing, so the first start event already finds the body.
    _rigid.Reset(drag->GetRigidBody());
    _startToken = drag->OnDragEventStart.AddListener([this] { OnDragStart(); });
    _endToken = drag->OnDragEventEnd.AddListener([this] { OnDragEnd(); });
}

void DragRotation::OnDestroy() {
    if (DragHandlerV2* drag = _drag.Get()) {
        drag->OnDragEventStart.RemoveListener(_startToken);
        drag->OnDragEventEnd.RemoveListener(_endToken);
    }
}

void DragRotation::ValidateInEditor() {
    if (_drag) return;
    _drag.Reset(GetComponent<DragHandlerV2>());
    if (!_drag) engine::Log::Error("Drag handler can't find " + engine::World::Current().ActiveScene().Name);
}

engine::Vector3 DragRotation::GetMouseWorldPosition() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    engine::Vector3 mouse = engine::Input::MousePosition();
    mouse.z = mouseZCoord;
    return camera->ScreenToWorldPoint(mouse);
}

void DragRotation::OnDragStart() {
    if (_rigid) {
        // The depth must be stored first, because GetMouseWorldPosition uses it for the offset
        // below.
        if (const engine::Camera* camera = engine::Camera::Main())
            mouseZCoord = camera->WorldToScreenPoint(_rigid->Position()).z;
        mouseOffset = _rigid->Position() - GetMouseWorldPosition();
        _clickPos = _rigid->Position();
    }
    _enable = true;
    if (_drag) _drag->SetEnableRotation(false);
}

void DragRotation::OnDragEnd() {
    _enable = false;
    if (_drag) _drag->SetEnableRotation(true);
}

void DragRotation::LimitRotationAngle(float& angle) const {
    // The angle must be on the same unwrapped scale as the limits: between 300 and 390, 370 is
    // kept but 10 becomes 300.
    if (angle > _maxZAngleCurrent) angle = _maxZAngleCurrent;
    else if (angle < _minZAngleCurrent) angle = _minZAngleCurrent;
}
