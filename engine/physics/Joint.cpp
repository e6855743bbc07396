/*
 * Connects joints to the physics world and holds the setters of the base, hinge and character
 * joints. Enabling registers a joint and disabling unregisters it; in between, `_state` links it
 * to the simulation. Setters store the value and call Changed(), which marks the joint so that the
 * constraint is rebuilt later. Readings such as force and angle come from that state and are zero
 * without it.
 */
#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/SpringJoint.h"

namespace engine {

// Covers a joint destroyed while it still has simulation state. The world may already be gone at
// shutdown, and its physics system may be too, so both are checked before use.
Joint::~Joint() {
    if (_state && World::Exists())
        if (auto* physics = World::Current().FindSystem<PhysicsWorld>()) physics->Unregister(*this);
}

void Joint::Awake() {
    // A joint always moves a body of its own.
    if (!GetGameObject().GetComponent<Rigidbody>()) GetGameObject().AddComponent<Rigidbody>();
}

void Joint::OnEnable() { PhysicsWorld::Current().Register(*this); }

// FindSystem can yield null, and then there is nothing to leave. Unlike the destructor, this
// relies on a world still existing.
void Joint::OnDisable() {
    if (auto* physics = World::Current().FindSystem<PhysicsWorld>()) physics->Unregister(*this);
}

// Without state there is no constraint to rebuild, so settings made before registration are just
// stored.
void Joint::Changed() {
    if (_state) PhysicsWorld::Current().MarkChanged(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody.Reset(body);
    Changed();
}

void Joint::SetAnchor(const Vector3& anchor) {
    _anchor = anchor;
    Changed();
}

// A pending change may leave the stored anchor out of date, so the simulation is flushed first.
// This getter can therefore trigger work, and it returns a copy.
Vector3 Joint::ConnectedAnchor() const {
    if (_state && _state->dirty) PhysicsWorld::Current().Sim().Flush();
    return _connectedAnchor;
}

// Does not switch off automatic configuration; do that as well to keep a hand-set anchor from
// being computed over.
void Joint::SetConnectedAnchor(const Vector3& anchor) {
    _connectedAnchor = anchor;
    Changed();
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    _autoConfigureConnectedAnchor = automatic;
    Changed();
}

void Joint::SetAxis(const Vector3& axis) {
    _axis = axis;
    Changed();
}

// The break limits are stored without Changed(), so altering them never causes a rebuild.
void Joint::SetBreakForce(float force) { _breakForce = force; }
void Joint::SetBreakTorque(float torque) { _breakTorque = torque; }

void Joint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    Changed();
}

Vector3 Joint::CurrentForce() const { return _state ? _state->lastForce : Vector3(); }
Vector3 Joint::CurrentTorque() const { return _state ? _state->lastTorque : Vector3(); }

// ---------------------------------------------------------------------------------------------

void HingeJoint::SetUseLimits(bool use) {
    _useLimits = use;
    Changed();
}
void HingeJoint::SetLimits(const JointLimits& limits) {
    _limits = limits;
    Changed();
}
void HingeJoint::SetUseMotor(bool use) {
    _useMotor = use;
    Changed();
}
void HingeJoint::SetMotor(const JointMotor& motor) {
    _motor = motor;
    Changed();
}
void HingeJoint::SetUseSpring(bool use) { _useSpring = use; }
float HingeJoint::Angle() const { return State() ? physics_detail::HingeAngleDegrees(*State()) : 0; }
float HingeJoint::Velocity() const { return State() ? physics_detail::HingeSpeedDegrees(*State()) : 0; }

CharacterJoint::CharacterJoint() = default;

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    _swingAxis = axis;
    Changed();
}
void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& limit) {
    _lowTwistLimit = limit;
    Changed();
}
void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& limit) {
    _highTwistLimit = limit;
    Changed();
}
void CharacterJoint::SetSwing1Limit(const SoftJointLimit& limit) {
    _swing1Limit = limit;
    Changed();
}
void CharacterJoint::SetSwing2Limit(const SoftJointLimit& limit) {
    _swing2Limit = limit;
    Changed();
}

}  // namespace engine
