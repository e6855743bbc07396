/*
 * Overrides the body's mass properties on waking and turns the mesh on start, skipping either when
 * its reference is empty.
 */
#include "game/mechanisms/ropes/RopePart.h"

#include "engine/core/Transform.h"

void RopePart::Awake() {
    if (engine::Rigidbody* body = _rigid.Get()) {
        body->SetCenterOfMass({});
        body->SetInertiaTensor({1, 1, 1});
    }
}

void RopePart::Start() {
    if (engine::MeshRenderer* render = _render.Get())
        render->GetTransform().SetLocalEulerAngles({0, isSecond ? -45.0f : 45.0f, 0});
}
