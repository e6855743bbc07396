/*
 * A drag loosens the constraints and its end tightens them again, on the rack's body and the
 * carried bodies alike, so that they move under the same limits.
 */
#include "game/mechanisms/RackAndPinion.h"

namespace {

using engine::RigidbodyConstraints;

// Leaves only movement along x and y free.
constexpr RigidbodyConstraints NoTurn = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;

}  // namespace

void RackAndPinion::Constrain(RigidbodyConstraints constraints) {
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetConstraints(constraints);
    for (const auto& carried : _catchMechanisms)
        if (engine::Rigidbody* body = carried.Get()) body->SetConstraints(constraints);
}

bool RackAndPinion::TryStartDrag() {
    if (!HasFlag(_gearType, GearType::Draggable)) return false;
    Constrain(NoTurn);
    StartDrag();
    return true;
}

void RackAndPinion::TryEndDrag() {
    FreezePosition();
    EndDrag();
    // Only the rack's own body is stopped here; the carried bodies are not touched.
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetVelocity({});
}

void RackAndPinion::FreezePosition() {
    switch (_axisType) {
        // An X rack also gets y frozen, which leaves x as its one free direction; a Y rack gets
        // the reverse.
        case AxisType::X: Constrain(NoTurn | RigidbodyConstraints::FreezePositionY); break;
        case AxisType::Y: Constrain(NoTurn | RigidbodyConstraints::FreezePositionX); break;
        case AxisType::Z:
        case AxisType::XY: break;
    }
}

void RackAndPinionAttacherCatcherBehaviour::Start() {
    RackAndPinion* rack = _mechanism.Get();
    const bool draggable = rack && HasFlag(rack->GetGearType(), GearType::Draggable);
    for (const auto& catcher : _attacherV2)
        if (GameSceneCatcher* c = catcher.Get()) c->EnableDrag(draggable);
}
