/*
 * Switches the tube's handle between two states. While dragged, its body may move in the plane and
 * its joint pulls the attached body; otherwise it is frozen, untied and copied onto that body each
 * frame, so the next drag begins at the tube's end.
 */
#include "game/mechanisms/pipes/gofra/GofraDrag.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/utils/Utils.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/pipes/gofra/GofraPlane.h"

void GofraDrag::Awake() {
    if (DragHandlerV2* drag = _drag.Get()) {
        const engine::Ref<GofraDrag> self(this);
        drag->OnDragEventStart.AddListener([self] {
            if (self) self->OnDragStart();
        });
        drag->OnDragEventEnd.AddListener([self] {
            if (self) self->OnDragEnd();
        });
    }
    // Keeps the connected anchor from being recomputed when the connected body is swapped.
    if (engine::Joint* joint = _joint.Get()) joint->SetAutoConfigureConnectedAnchor(false);
}

void GofraDrag::Update() {
    const DragHandlerV2* drag = _drag.Get();
    if (drag && drag->IsDrag) {
        if (const engine::Transform* target = _lookAt.Get()) {
            // The blend grows with time and is capped at 1: a 0.02 s frame adds 0.1.
            _rotateStep = std::min(_rotateStep + LookAtBlendSpeed * engine::Time::DeltaTime(), 1.0f);
            Utils::RotateZ(GetTransform(), target->Position(), _rotateStep);
        }
        return;
    }
    if (const engine::Rigidbody* pulled = _attachRigid.Get()) GetTransform().SetPosition(pulled->Position());
}

void GofraDrag::OnDragStart() { EnableJoint(); }

void GofraDrag::OnDragEnd() {
    DisableJoint();
    GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void GofraDrag::EnableJoint() {
    if (engine::Rigidbody* body = _rigid.Get()) body->SetConstraints(GofraPlane::Move);
    if (engine::Joint* joint = _joint.Get()) joint->SetConnectedBody(_attachRigid.Get());
}

void GofraDrag::DisableJoint() {
    if (engine::Rigidbody* body = _rigid.Get()) body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    if (engine::Joint* joint = _joint.Get()) joint->SetConnectedBody(nullptr);
}

// Stores the body for later EnableJoint calls and for Update to follow, and also ties the joint at
// once, whether or not a drag is running.
void GofraDrag::SetJointRigid(engine::Rigidbody* segRigid) {
    _attachRigid.Reset(segRigid);
    if (engine::Joint* joint = _joint.Get()) joint->SetConnectedBody(segRigid);
}
