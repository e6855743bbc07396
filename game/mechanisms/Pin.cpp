/*
 * At level start the pin's body is constrained first, then the listed bodies get a hinge on their
 * own objects that connects back to the pin. PinHard works the other way round and adds its fixed
 * joints to its own object.
 */
#include "game/mechanisms/Pin.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"

namespace {

using engine::RigidbodyConstraints;

// A body already hinged to the pin's object.
bool HungOn(const engine::Rigidbody& body, const engine::GameObject& pin) {
    std::vector<engine::HingeJoint*> hinges;
    body.GetGameObject().GetComponents(hinges);
    return std::any_of(hinges.begin(), hinges.end(), [&](const engine::HingeJoint* hinge) {
        return hinge->ConnectedBody() && &hinge->ConnectedBody()->GetGameObject() == &pin;
    });
}

}  // namespace

void Pin::Awake() {
    engine::Rigidbody* pin = _rigid.Get();
    if (!pin) return;
    pin->SetCenterOfMass({});
    if (_fixedOnPlace) {
        pin->SetConstraints(RigidbodyConstraints::FreezeAll);
        pin->SetUseGravity(false);
    } else {
        pin->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                            RigidbodyConstraints::FreezeRotationY);
    }
    std::erase_if(_attach, [](const engine::Ref<engine::Rigidbody>& body) { return !body; });
    for (const auto& entry : _attach) {
        engine::Rigidbody* body = entry.Get();
        if (!body) continue;
        // A body already hinged to this pin ends the whole loop, so the entries after it get no
        // new hinge.
        if (HungOn(*body, GetGameObject())) break;
        CreateJoint(*pin, *body);
    }
}

void Pin::CreateJoint(engine::Rigidbody& pin, engine::Rigidbody& body) {
    auto* hinge = body.GetGameObject().AddComponent<engine::HingeJoint>();
    // A pin of the level's plane: the body swings in that plane, about z.
    hinge->SetAxis({0, 0, 1});
    hinge->SetAutoConfigureConnectedAnchor(_autoConfigure);
    // The anchor is in the body's local space: for an unrotated, unscaled body at (2, 0, 0) and a
    // pin at (5, 0, 0) it is (3, 0, 0).
    hinge->SetAnchor(body.GetTransform().InverseTransformPoint(pin.GetTransform().Position()));
    // Without auto configuration the connected anchor is the pin's own origin.
    if (!_autoConfigure) hinge->SetConnectedAnchor({});
    hinge->SetConnectedBody(&pin);
}

void PinHard::Awake() {
    engine::Rigidbody* own = GetComponent<engine::Rigidbody>();
    if (!own) return;
    for (const auto& entry : _targets) {
        engine::Rigidbody* target = entry.Get();
        if (!target) break;
        GetGameObject().AddComponent<engine::FixedJoint>()->SetConnectedBody(target);
    }
}
