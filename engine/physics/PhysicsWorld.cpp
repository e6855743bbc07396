/*
 * Owns the simulation of one world and connects the components to it. The simulation is created
 * when something first needs it, usually a component registering, and dropped when the world
 * clears. Registered components hold a pointer to their state inside it; changes only set dirty
 * flags there, to be picked up later in one go.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MovedTransforms.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"

namespace engine {

using physics_detail::Simulation;

PhysicsWorld::PhysicsWorld()
    : _settings(PhysicsSettings::Load()), _moved(std::make_unique<physics_detail::MovedTransforms>()) {}

PhysicsWorld::~PhysicsWorld() { OnWorldClearing(); }

PhysicsWorld& PhysicsWorld::Current() { return World::Current().System<PhysicsWorld>(); }

Simulation& PhysicsWorld::Sim() {
    if (!_sim) _sim = std::make_unique<Simulation>(_settings, *_moved);
    return *_sim;
}

// The components' state pointers lead into the simulation, so they are nulled before it is
// destroyed. Collider slots may be empty, hence the extra check.
void PhysicsWorld::OnWorldClearing() {
    if (!_sim) return;
    for (auto& body : _sim->bodies) body->rigidbody->_state = nullptr;
    for (auto& collider : _sim->colliders)
        if (collider) collider->collider->_state = nullptr;
    for (auto& joint : _sim->joints) joint->joint->_state = nullptr;
    _sim.reset();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    // Stored even without a simulation, so one created later starts from the new value.
    _settings.gravity = gravity;
    if (_sim) _sim->SetGravity();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) { _settings.IgnoreLayerCollision(a, b, ignore); }

void PhysicsWorld::SyncTransforms() { Sim().SyncPoses(); }

int PhysicsWorld::PairCount() const {
    return _sim ? static_cast<int>(_sim->previous.pairs.size() + _sim->resting.pairs.size()) : 0;
}

void PhysicsWorld::Register(Rigidbody& body) {
    // A second registration keeps the existing state.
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
    // A collider change also calls for working out again which body each collider belongs to.
    _sim->structureDirty = _sim->assignmentDirty = true;
}
void PhysicsWorld::MarkChanged(Joint& joint) {
    if (!joint._state) return;
    joint._state->dirty = true;
    // Both flags are reset so that the joint is set up afresh, as if it had not yet been
    // connected.
    joint._state->configured = false;
    joint._state->hadBody = false;
    _sim->structureDirty = true;
}

void PhysicsWorld::SimulatePhysics(float step) {
    if (!_sim || step <= 0) return;
    _sim->Step(step);
}

}  // namespace engine
