/*
 * Connects the component's own fields to a Bullet body, along three paths. Properties such as mass
 * are stored and mark the body as changed, so it is brought up to date later. Velocities, sleep
 * and gravity go straight to the body through Live, which first flushes pending changes. Forces
 * and moves gather in fields and queue the body for the next step. Enabling registers the
 * component and supplies its state; without that state the stored values simply wait.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Simulation.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

/// The body in the simulation, built now if it is new or changed; null while inactive.
btRigidBody* Live(physics_detail::BodyState* state) {
    if (!state) return nullptr;
    // Flushing first means that a read or write right after a change reaches the up-to-date body
    // and not one about to be replaced.
    if (state->dirty || !state->inWorld) PhysicsWorld::Current().Sim().Flush();
    return state->inWorld ? state->body.get() : nullptr;
}
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The component may outlive the world or its physics, so both are looked up without creating
    // them.
    if (_state && World::Exists())
        if (auto* physics = World::Current().FindSystem<PhysicsWorld>()) physics->Unregister(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Register(*this); }

void Rigidbody::OnDisable() {
    if (auto* physics = World::Current().FindSystem<PhysicsWorld>()) physics->Unregister(*this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps the divisions by _mass in the force methods finite; zero, negative and NaN
    // masses all end up at it.
    _mass = mass > 1e-7f ? mass : 1e-7f;
    if (_state) PhysicsWorld::Current().MarkChanged(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    if (_state) PhysicsWorld::Current().MarkChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (btRigidBody* body = Live(_state)) {
        // Applied to the live body directly, with no rebuild. A sleeping body has to be woken or
        // it would not react to the change.
        PhysicsWorld::Current().Sim().ApplyGravity(*_state);
        body->activate();
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    if (Live(_state)) PhysicsWorld::Current().Sim().ApplyConstraints(*_state);
}

Vector3 Rigidbody::Velocity() const {
    btRigidBody* body = Live(_state);
    return body ? FromBt(body->getLinearVelocity()) : Vector3();
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (btRigidBody* body = Live(_state); body && !_isKinematic) {
        // The factor works per axis: (3, 4, 5) with a factor of (1, 0, 1) sets (3, 0, 5), so a
        // locked axis gains no speed.
        body->setLinearVelocity(ToBt(velocity) * body->getLinearFactor());
        body->activate();
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    btRigidBody* body = Live(_state);
    return body ? FromBt(body->getAngularVelocity()) : Vector3();
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (btRigidBody* body = Live(_state); body && !_isKinematic) {
        Vector3 limited = velocity;
        // Shortens the vector but keeps its axis: with a limit of 7, (0, 14, 0) becomes (0, 7, 0).
        if (limited.Magnitude() > _maxAngularVelocity) limited = limited.Normalized() * _maxAngularVelocity;
        body->setAngularVelocity(ToBt(limited) * body->getAngularFactor());
        body->activate();
    }
}

void Rigidbody::SetCenterOfMass(const Vector3& center) {
    _centerOfMass = center;
    if (_state) PhysicsWorld::Current().MarkChanged(*this);
}

Vector3 Rigidbody::WorldCenterOfMass() const { return GetTransform().TransformPoint(_centerOfMass); }

Vector3 Rigidbody::InertiaTensor() const {
    // An override is returned as set, even while the body is inactive.
    if (_hasInertiaOverride) return _inertiaOverride;
    btRigidBody* body = Live(_state);
    return body ? FromBt(body->getLocalInertia()) : Vector3();
}

void Rigidbody::SetInertiaTensor(const Vector3& inertia) {
    _inertiaOverride = inertia;
    _hasInertiaOverride = true;
    if (_state) PhysicsWorld::Current().MarkChanged(*this);
}

void Rigidbody::ResetInertiaTensor() {
    // Without an override the inertia already comes from the colliders: the body stays as it is
    // (sensors switched on and off reset it every time).
    if (!_hasInertiaOverride) return;
    _hasInertiaOverride = false;
    if (_state) PhysicsWorld::Current().MarkChanged(*this);
}

void Rigidbody::SetSleepThreshold(float threshold) {
    _sleepThreshold = threshold < 0 ? 0 : threshold;
    if (_state) PhysicsWorld::Current().MarkChanged(*this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    _pushed = true;
    QueueForStep();
    // Only Force is kept as a force; the other modes become a velocity change at once, using the
    // mass and step length of this moment. On a mass of 2, an impulse of 10 adds 5. An
    // acceleration of 10 with a step of 0.02 adds 0.2.
    switch (mode) {
        case ForceMode::Force: _force += force; break;
        case ForceMode::Acceleration: _velocityChange += force * Time::FixedDeltaTime(); break;
        case ForceMode::Impulse: _velocityChange += force / _mass; break;
        case ForceMode::VelocityChange: _velocityChange += force; break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(GetTransform().Rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    _pushed = true;
    QueueForStep();
    switch (mode) {
        case ForceMode::Force: _torque += torque; break;
        case ForceMode::Acceleration: _angularVelocityChange += torque * Time::FixedDeltaTime(); break;
        // Kept as an impulse, since turning it into a velocity change takes the inertia, which is
        // not applied here.
        case ForceMode::Impulse: _angularImpulse += torque; break;
        case ForceMode::VelocityChange: _angularVelocityChange += torque; break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(GetTransform().Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    // The lever arm from the center of mass is what turns an off-center push into spin; a push
    // through the center gives a zero cross product.
    const Vector3 arm = position - WorldCenterOfMass();
    // Acceleration and velocity change act as the force or impulse that gives this body that change.
    _pushed = true;
    QueueForStep();
    const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // With a mass of 2, a velocity change of (0, 3, 0) at arm (1, 0, 0) scales to (0, 6, 0).
    // Dividing by the mass below gives back (0, 3, 0), and the angular impulse is (0, 0, 6).
    const Vector3 scaled = perMass ? force * _mass : force;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        _force += scaled;
        _torque += Vector3::Cross(arm, scaled);
    } else {
        _velocityChange += scaled / _mass;
        _angularImpulse += Vector3::Cross(arm, scaled);
    }
}

void Rigidbody::QueueForStep() {
    // Without a state nothing is queued, but the amounts already gathered stay in the fields.
    if (_state) _state->simulation->QueueForStep(*_state);
}

void Rigidbody::MovePosition(const Vector3& position) {
    _movePosition = position;
    // The flag marks the target as set, since any position, zero included, is a valid one. A
    // second call before the step replaces the first.
    _hasMovePosition = true;
    QueueForStep();
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    _moveRotation = rotation;
    _hasMoveRotation = true;
    QueueForStep();
}

Vector3 Rigidbody::Position() const {
    if (btRigidBody* body = Live(_state)) {
        Vector3 position;
        Quaternion rotation;
        // The body's transform need not sit at the object's origin, so PoseOf converts it to the
        // object's pose.
        _state->PoseOf(body->getWorldTransform(), position, rotation);
        return position;
    }
    return GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    if (btRigidBody* body = Live(_state)) return FromBt(body->getWorldTransform().getRotation());
    return GetTransform().Rotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    GetTransform().SetPosition(position);
    // Synced at once because Position reads the live body, which would otherwise still report the
    // old place.
    if (_state) PhysicsWorld::Current().SyncTransforms();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    GetTransform().SetRotation(rotation);
    if (_state) PhysicsWorld::Current().SyncTransforms();
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* body = Live(_state);
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    // Forced, because Bullet's plain activate does nothing for static and kinematic bodies.
    if (btRigidBody* body = Live(_state)) body->activate(true);
}

void Rigidbody::Sleep() {
    btRigidBody* body = Live(_state);
    // A body in this state is barred from sleeping, so it keeps its velocity too.
    if (!body || body->getActivationState() == DISABLE_DEACTIVATION) return;
    // Cleared so that the body does not carry on at its old speed when it wakes.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
