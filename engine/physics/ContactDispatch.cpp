// The contact callbacks of one step: enters, stays and exits found by comparing this step's
// touching pairs with the last dispatched ones, then the joints that broke.

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HookFailures.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"

namespace engine {

using physics_detail::ContactPair;
using physics_detail::Simulation;

namespace {

enum class Phase { Enter, Stay, Exit };

/// Calls `call` on every live component of `object`, rechecking after each call that the pair
/// still exists; false once it does not.
template <class Alive, class Call>
bool SendToObject(GameObject& object, std::vector<Ref<Component>>& scratch, Alive alive, Call call) {
    scratch.clear();
    for (auto& component : object.Components()) scratch.emplace_back(component.get());
    for (Ref<Component>& ref : scratch) {
        if (!alive()) return false;
        Component* component = ref.Get();
        if (!component || component->IsDestroying()) continue;
        call(*component);
    }
    return alive();
}

bool HearsContacts(const GameObject* object) { return object && object->HearsContacts(); }

/// What one side of a collision learns about the other: its collider, body and object, the
/// velocity relative to it and the points, turned to face this side.
void DescribeOther(Collision& collision, const ContactPair& pair, bool sideA, Collider& other,
                   const std::vector<ContactPoint>& points) {
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    collision.gameObject = &other.GetGameObject();
    collision.relativeVelocity = sideA ? pair.relativeVelocity : -pair.relativeVelocity;
    collision.contacts.clear();
    for (int i = 0; i < pair.pointCount; ++i) {
        ContactPoint point = points[static_cast<size_t>(pair.firstPoint + i)];
        if (!sideA) {
            point.normal = -point.normal;
            std::swap(point.thisCollider, point.otherCollider);
        }
        collision.contacts.push_back(point);
    }
}

void CallHook(Component& component, Phase phase, bool trigger, Collider& other, const Collision& collision) {
    // A failing contact hook is logged and the other components still hear the contact.
    try {
        if (trigger) {
            switch (phase) {
                case Phase::Enter: component.OnTriggerEnter(other); break;
                case Phase::Stay: component.OnTriggerStay(other); break;
                case Phase::Exit: component.OnTriggerExit(other); break;
            }
        } else {
            switch (phase) {
                case Phase::Enter: component.OnCollisionEnter(collision); break;
                case Phase::Stay: component.OnCollisionStay(collision); break;
                case Phase::Exit: component.OnCollisionExit(collision); break;
            }
        }
    } catch (...) {
        static constexpr const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                                    {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
        HookFailures::ReportCurrent(typeid(component), names[trigger ? 1 : 0][static_cast<int>(phase)]);
    }
}

/// Sends one phase of one pair to one side (its collider's object and its body's object): that
/// side hears about the other. False once the pair is gone.
bool SendToSide(Simulation& sim, Phase phase, const ContactPair& pair, bool sideA,
                const std::vector<ContactPoint>& points) {
    Collider* self = sideA ? pair.a : pair.b;
    Collider* other = sideA ? pair.b : pair.a;
    if (!self || !other) return false;
    GameObject& own = self->GetGameObject();
    Rigidbody* body = self->AttachedRigidbody();
    GameObject* bodyObject = body && &body->GetGameObject() != &own ? &body->GetGameObject() : nullptr;
    // Most resting pairs touch objects that listen to nothing: they cost no description and no calls.
    const bool ownHears = HearsContacts(&own), bodyHears = HearsContacts(bodyObject);
    if (!ownHears && !bodyHears) return true;
    auto alive = [&pair] { return pair.a && pair.b; };
    if (!pair.trigger) DescribeOther(sim.collision, pair, sideA, *other, points);
    auto call = [&](Component& component) {
        if (component.HearsContacts()) CallHook(component, phase, pair.trigger, *other, sim.collision);
    };
    if (ownHears && !SendToObject(own, sim.scratch, alive, call)) return false;
    if (bodyHears && !SendToObject(*bodyObject, sim.scratch, alive, call)) return false;
    return true;
}

void SendToBothSides(Simulation& sim, Phase phase, const ContactPair& pair, const std::vector<ContactPoint>& points) {
    if (SendToSide(sim, phase, pair, true, points)) SendToSide(sim, phase, pair, false, points);
}

/// Pairs of colliders taken out since the last walk end without an exit.
void DropPairsOfRemovedColliders(Simulation& sim) {
    std::erase_if(sim.previous.pairs, [](const ContactPair& pair) { return !pair.a || !pair.b; });
}

/// One walk over both key-sorted lists finds the enters, stays and exits; a pair whose sides
/// both slept through the step is put aside instead of ending. False when a handler tore the
/// world down.
bool SendPairChanges(Simulation& sim, const std::unique_ptr<Simulation>& live) {
    const std::vector<ContactPair>& now = sim.current.pairs;
    const std::vector<ContactPair>& before = sim.previous.pairs;
    size_t i = 0, j = 0;
    while (i < now.size() || j < before.size()) {
        if (j == before.size() || (i < now.size() && now[i].key < before[j].key)) {
            SendToBothSides(sim, Phase::Enter, now[i++], sim.current.points);
        } else if (i == now.size() || before[j].key < now[i].key) {
            const ContactPair& pair = before[j++];
            if (sim.SleptThrough(pair)) sim.fallingAsleep.Append(sim.previous, pair);
            else SendToBothSides(sim, Phase::Exit, pair, sim.previous.points);
        } else {
            SendToBothSides(sim, Phase::Stay, now[i++], sim.current.points);
            ++j;
        }
        if (!live) return false;
    }
    return true;
}

void KeepPairsForNextStep(Simulation& sim) {
    sim.LayPairsToRest();
    std::swap(sim.previous, sim.current);
}

/// Tells each broken joint's object, then destroys the joint.
void ReportBrokenJoints(Simulation& sim) {
    for (size_t k = 0; k < sim.brokenJoints.size(); ++k) {
        Joint* joint = sim.brokenJoints[k].Get();
        if (!joint) continue;
        const float force = sim.brokenForces[k];
        SendToObject(
            joint->GetGameObject(), sim.scratch, [] { return true; },
            [force](Component& component) {
                if (auto* handler = dynamic_cast<IJointBreakHandler*>(&component)) handler->OnJointBreak(force);
            });
        if (World::Exists()) World::Current().Destroy(joint);
    }
    sim.brokenJoints.clear();
    sim.brokenForces.clear();
}

}  // namespace

void PhysicsWorld::DispatchContacts() {
    if (!_sim) return;
    Simulation& sim = *_sim;
    sim.ForgetTakenOut();
    DropPairsOfRemovedColliders(sim);
    sim.dispatching = true;
    if (!SendPairChanges(sim, _sim)) return;  // the world was torn down with its simulation
    KeepPairsForNextStep(sim);
    ReportBrokenJoints(sim);
    sim.dispatching = false;
}

}  // namespace engine
