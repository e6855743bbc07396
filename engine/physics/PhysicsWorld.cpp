#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"

namespace engine {

using physics_detail::ContactPair;
using physics_detail::Simulation;

PhysicsWorld::PhysicsWorld() : _settings(PhysicsSettings::Load()) {}

PhysicsWorld::~PhysicsWorld() { OnWorldClearing(); }

PhysicsWorld& PhysicsWorld::Current() { return World::Current().System<PhysicsWorld>(); }

Simulation& PhysicsWorld::Sim() {
    if (!_sim) _sim = std::make_unique<Simulation>(_settings);
    return *_sim;
}

void PhysicsWorld::OnWorldClearing() {
    if (!_sim) return;
    for (auto& body : _sim->bodies) body->rigidbody->_state = nullptr;
    for (auto& collider : _sim->colliders) collider->collider->_state = nullptr;
    for (auto& joint : _sim->joints) joint->joint->_state = nullptr;
    _sim.reset();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _settings.gravity = gravity;
    if (_sim) _sim->SetGravity();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) { _settings.IgnoreLayerCollision(a, b, ignore); }

void PhysicsWorld::SyncTransforms() { Sim().SyncPoses(); }

int PhysicsWorld::PairCount() const { return _sim ? static_cast<int>(_sim->pairs.size()) : 0; }

void PhysicsWorld::Register(Rigidbody& body) {
    if (!body._state) body._state = Sim().Add(body);
}
void PhysicsWorld::Unregister(Rigidbody& body) {
    if (_sim) _sim->Remove(body);
}
void PhysicsWorld::Register(Collider& collider) {
    if (!collider._state) collider._state = Sim().Add(collider);
}
void PhysicsWorld::Unregister(Collider& collider) {
    if (_sim) _sim->Remove(collider);
}
void PhysicsWorld::Register(Joint& joint) {
    if (!joint._state) joint._state = Sim().Add(joint);
}
void PhysicsWorld::Unregister(Joint& joint) {
    if (_sim) _sim->Remove(joint);
}

void PhysicsWorld::MarkChanged(Rigidbody& body) {
    if (!body._state) return;
    body._state->dirty = true;
    _sim->structureDirty = true;
}
void PhysicsWorld::MarkChanged(Collider& collider) {
    if (!collider._state) return;
    collider._state->dirty = true;
    _sim->structureDirty = _sim->assignmentDirty = true;
}
void PhysicsWorld::MarkChanged(Joint& joint) {
    if (!joint._state) return;
    joint._state->dirty = true;
    joint._state->configured = false;
    joint._state->hadBody = false;
    _sim->structureDirty = true;
}

void PhysicsWorld::SimulatePhysics(float step) {
    if (!_sim || step <= 0) return;
    _sim->Step(step);
}

// ---------------------------------------------------------------------------------------------
// Contacts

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

}  // namespace

void PhysicsWorld::DispatchContacts() {
    if (!_sim) return;
    Simulation& sim = *_sim;
    std::vector<Ref<Component>>& scratch = sim.scratch;
    Collision& collision = sim.collision;

    // Sends one phase of one pair to one side: `self` hears about `other`.
    auto send = [&](Phase phase, const ContactPair& pair, bool sideA, const std::vector<ContactPoint>& points) {
        Collider* self = (sideA ? pair.a : pair.b).Get();
        Collider* other = (sideA ? pair.b : pair.a).Get();
        if (!self || !other) return false;
        auto alive = [&pair] { return pair.a && pair.b; };
        if (!pair.trigger) {
            collision.collider = other;
            collision.rigidbody = other->AttachedRigidbody();
            collision.gameObject = &other->GetGameObject();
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
        auto call = [&](Component& component) {
            if (pair.trigger) {
                switch (phase) {
                    case Phase::Enter: component.OnTriggerEnter(*other); break;
                    case Phase::Stay: component.OnTriggerStay(*other); break;
                    case Phase::Exit: component.OnTriggerExit(*other); break;
                }
            } else {
                switch (phase) {
                    case Phase::Enter: component.OnCollisionEnter(collision); break;
                    case Phase::Stay: component.OnCollisionStay(collision); break;
                    case Phase::Exit: component.OnCollisionExit(collision); break;
                }
            }
        };
        GameObject& own = self->GetGameObject();
        Rigidbody* body = self->AttachedRigidbody();
        GameObject* bodyObject = body ? &body->GetGameObject() : nullptr;
        if (!SendToObject(own, scratch, alive, call)) return false;
        if (bodyObject && bodyObject != &own && !SendToObject(*bodyObject, scratch, alive, call)) return false;
        return true;
    };
    auto dispatch = [&](Phase phase, const ContactPair& pair, const std::vector<ContactPoint>& points) {
        if (send(phase, pair, true, points)) send(phase, pair, false, points);
    };

    // Pairs of colliders taken out since the last walk end without an exit.
    std::erase_if(sim.previous, [](const ContactPair& pair) { return !pair.a || !pair.b; });
    // Both lists are sorted by key: one walk finds enters, stays and exits.
    size_t i = 0, j = 0;
    while (i < sim.pairs.size() || j < sim.previous.size()) {
        if (j == sim.previous.size() || (i < sim.pairs.size() && sim.pairs[i].key < sim.previous[j].key)) {
            dispatch(Phase::Enter, sim.pairs[i++], sim.points);
        } else if (i == sim.pairs.size() || sim.previous[j].key < sim.pairs[i].key) {
            dispatch(Phase::Exit, sim.previous[j++], sim.previousPoints);
        } else {
            dispatch(Phase::Stay, sim.pairs[i++], sim.points);
            ++j;
        }
        if (!_sim) return;  // a handler tore the world down
    }
    std::swap(sim.previous, sim.pairs);
    std::swap(sim.previousPoints, sim.points);

    for (size_t k = 0; k < sim.brokenJoints.size(); ++k) {
        Joint* joint = sim.brokenJoints[k].Get();
        if (!joint) continue;
        const float force = sim.brokenForces[k];
        SendToObject(joint->GetGameObject(), scratch, [] { return true; }, [force](Component& component) {
            if (auto* handler = dynamic_cast<IJointBreakHandler*>(&component)) handler->OnJointBreak(force);
        });
        if (World::Exists()) World::Current().Destroy(joint);
    }
    sim.brokenJoints.clear();
    sim.brokenForces.clear();
}

}  // namespace engine
