/*
 * Sets up a link's body and ties it to the body it hangs on, in one of two ways. A common link
 * leaves the hold to its physics joint, while the leading link has none and copies its target's
 * place whenever `Follow` is called. `SetConnectedBody` must therefore come before `Follow`, which
 * does nothing without a target.
 */
#include "game/actors/equipment/crossbow/ChainLink.h"

#include <stdexcept>

#include "engine/core/Transform.h"

void ChainLink::Awake() {
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        // With these fixed values a link turns about its own origin with equal inertia on each
        // axis.
        body->SetCenterOfMass({});
        body->SetInertiaTensor({1, 1, 1});
    }
}

void ChainLink::Start() {
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
}

void ChainLink::ChangeRotationFace(bool isFullFace) {
    IsFullFace = isFullFace;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 euler = transform.LocalEulerAngles();
    transform.SetLocalEulerAngles({euler.x, isFullFace ? 0.0f : 90.0f, euler.z});
}

engine::Rigidbody* CommonChainLink::Target() const {
    const engine::CharacterJoint* joint = _joint.Get();
    return joint ? joint->ConnectedBody() : nullptr;
}

void CommonChainLink::SetConnectedBody(engine::Rigidbody* body) {
    if (engine::CharacterJoint* joint = _joint.Get()) joint->SetConnectedBody(body);
}

void CommonChainLink::ChangeProjectionState(bool state) {
    if (engine::CharacterJoint* joint = _joint.Get()) joint->SetEnableProjection(state);
}

namespace {
// Works component by component: (0, 0, 30) becomes (0, 0, -30).
engine::Vector3 Negated(const engine::Vector3& euler) { return {-euler.x, -euler.y, -euler.z}; }
}  // namespace

// The angles are matched at once, but the position waits for the first `Follow`.
void LeadingChainLink::SetConnectedBody(engine::Rigidbody* body) {
    if (!body) throw std::invalid_argument("target");
    _target.Reset(body);
    GetTransform().SetLocalEulerAngles(Negated(body->GetTransform().LocalEulerAngles()));
}

void LeadingChainLink::Follow() {
    const engine::Rigidbody* target = _target.Get();
    if (!target) return;
    // Through the body, so that distances read from it this step see the new place.
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetPosition(target->Position());
    else GetTransform().SetPosition(target->Position());
    GetTransform().SetLocalEulerAngles(Negated(target->GetTransform().LocalEulerAngles()));
}
