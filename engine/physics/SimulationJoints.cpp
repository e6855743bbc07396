/*
 * Turns joint components into Bullet constraints and keeps those in step with the bodies they
 * link. RebuildJoint drives the setup: it finds the two bodies, works out a frame on each, then
 * makes and adds a constraint. Spring joints get no constraint and act through impulses from
 * ApplyJointForces instead. JointState carries what the steps share, and a null `a` in it marks a
 * joint that is not connected, which the per-step methods skip. Forces go in before the solver
 * runs, while projection and break checks work on its results.
 */
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/SpringJoint.h"

namespace engine::physics_detail {

namespace {

// The kind decides which static_cast later code applies to the joint, so it has to match the real
// class. A joint that is none of the four tested classes counts as Fixed.
JointKind KindOf(const Joint& joint) {
    if (dynamic_cast<const HingeJoint*>(&joint)) return JointKind::Hinge;
    if (dynamic_cast<const SpringJoint*>(&joint)) return JointKind::Spring;
    if (dynamic_cast<const CharacterJoint*>(&joint)) return JointKind::Character;
    if (dynamic_cast<const ConfigurableJoint*>(&joint)) return JointKind::Configurable;
    return JointKind::Fixed;
}

// Expects a unit vector. Crossing with an axis nearly parallel to `v` would give almost nothing to
// normalize, so the 0.9 test switches axis: (0, 1, 0) is crossed with right, (1, 0, 0) with up.
Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 other = std::fabs(v.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(v, other).Normalized();
}

/// A rotation whose x column is `primary` and whose y column lies towards `secondary`.
btMatrix3x3 Basis(Vector3 primary, Vector3 secondary) {
    Vector3 x = primary.Normalized();
    // An axis that normalizes to zero would give a degenerate matrix, so right stands in for it.
    if (x == Vector3()) x = Vector3::Right();
    Vector3 y = Vector3::ProjectOnPlane(secondary, x).Normalized();
    // After normalizing, the squared length is about 1 or 0, and 0.5 tells the two apart. It is 0
    // when `secondary` is zero or parallel to x, and then any perpendicular will do.
    if (y.SqrMagnitude() < 0.5f) y = AnyPerpendicular(x);
    const Vector3 z = Vector3::Cross(x, y);
    // btMatrix3x3 takes its values row by row, so listing x.x, y.x, z.x first makes the three
    // vectors the columns.
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

/// Hinges turn about the frame's z column.
btMatrix3x3 HingeBasis(Vector3 axis) {
    Vector3 z = axis.Normalized();
    if (z == Vector3()) z = Vector3::Right();
    // The joint gives no second direction for a hinge, so x is arbitrary around the axis. y as z
    // cross x keeps the basis right-handed, as a rotation must be.
    const Vector3 x = AnyPerpendicular(z);
    const Vector3 y = Vector3::Cross(z, x);
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

float Radians(float degrees) { return degrees * Mathf::Deg2Rad; }

/// A limited angle pair; a range of ±180 degrees or wider leaves the axis free.
void SetAngular(btGeneric6DofSpring2Constraint& c, int axis, float low, float high) {
    // Bullet reads a lower limit above the upper one as a free axis, hence 1 and -1. Angular axes
    // follow the three linear ones, so axis 0 is index 3. For example -180 to 180 spans 360 and is
    // freed, while -20 to 70 is limited.
    if (high - low >= 360.0f) c.setLimit(3 + axis, 1, -1);
    else c.setLimit(3 + axis, Radians(low), Radians(high));
}

// Indices 0 to 2 are linear and take lengths; 3 to 5 are angular and take degrees, which `angular`
// must say so that they are converted. Equal limits lock an axis, and a lower limit above the
// upper frees it.
void SetMotion(btGeneric6DofSpring2Constraint& c, int index, ConfigurableJointMotion motion, float low, float high,
               bool angular) {
    switch (motion) {
        case ConfigurableJointMotion::Locked: c.setLimit(index, 0, 0); break;
        case ConfigurableJointMotion::Free: c.setLimit(index, 1, -1); break;
        case ConfigurableJointMotion::Limited:
            if (angular) c.setLimit(index, Radians(low), Radians(high));
            else c.setLimit(index, low, high);
            break;
    }
}

void SetDrive(btGeneric6DofSpring2Constraint& c, int index, const JointDrive& drive, float target,
              float targetVelocity) {
    // A drive with neither spring nor damper leaves the axis spring off, so it adds no pull
    // towards the target.
    if (drive.positionSpring > 0 || drive.positionDamper > 0) {
        c.enableSpring(index, true);
        c.setStiffness(index, drive.positionSpring);
        c.setDamping(index, drive.positionDamper);
        c.setEquilibriumPoint(index, target);
    }
    // The motor stays off for a zero target velocity, so such a drive does not brake the axis. The
    // cap keeps an infinite or huge maximum force at a finite 1e9.
    if (targetVelocity != 0 && drive.maximumForce > 0) {
        c.enableMotor(index, true);
        c.setTargetVelocity(index, targetVelocity);
        c.setMaxMotorForce(index, std::min(drive.maximumForce, 1e9f));
    }
}

/// A dynamic body frozen on every axis: no impulse moves it.
bool Frozen(const BodyState* side) {
    // No body means the joint is tied to the world, which Immovable counts as unable to move but
    // this test does not count as frozen.
    if (!side) return false;
    const btRigidBody& body = *side->body;
    return !body.isStaticOrKinematicObject() && body.getLinearFactor().fuzzyZero() &&
           body.getAngularFactor().fuzzyZero();
}

bool Immovable(const BodyState* side) { return !side || side->body->isStaticOrKinematicObject() || Frozen(side); }

JointState::Held HeldSideOf(const JointState& state) {
    if (state.kind == JointKind::Spring) return JointState::Held::None;
    if (Frozen(state.a) && !Immovable(state.b)) return JointState::Held::Own;
    if (Frozen(state.b) && !Immovable(state.a)) return JointState::Held::Connected;
    return JointState::Held::None;
}

// Also null while a hinge joint has no constraint, for example before its first build or after it
// broke, so callers need just this one check.
btHingeConstraint* HingeOf(const JointState& state) {
    return state.kind == JointKind::Hinge ? static_cast<btHingeConstraint*>(state.constraint.get()) : nullptr;
}

btVector3 HingeAxis(btHingeConstraint& hinge) {
    return hinge.getRigidBodyA().getWorldTransform().getBasis() * hinge.getAFrame().getBasis().getColumn(2);
}

/// +1 when turning B about the world axis raises the hinge angle, else -1.
float HingeSign(btHingeConstraint& hinge) {
    const btTransform ta = hinge.getRigidBodyA().getWorldTransform();
    const btTransform tb = hinge.getRigidBodyB().getWorldTransform();
    // Turns a copy of B's rotation by 0.01 radians and compares the two angles, so the sign is
    // measured on the constraint itself and no body is moved.
    const btTransform turned(btQuaternion(HingeAxis(hinge), 0.01f) * tb.getRotation(), tb.getOrigin());
    return hinge.getHingeAngle(ta, turned) >= hinge.getHingeAngle(ta, tb) ? 1.0f : -1.0f;
}

std::unique_ptr<btTypedConstraint> MakeHinge(const HingeJoint& hinge, btRigidBody& a, btRigidBody& b,
                                             const btTransform& frameA, const btTransform& frameB, float timeStep) {
    auto c = std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
    // The last argument is the relaxation factor, which falls as bounciness rises: bounciness 0
    // gives 1 and bounciness 1 gives 0.5.
    if (hinge.UseLimits())
        c->setLimit(Radians(hinge.Limits().min), Radians(hinge.Limits().max), 0.9f, 0.3f,
                    1.0f - Mathf::Clamp01(hinge.Limits().bounciness) * 0.5f);
    // Bullet wants the largest impulse per step here, so the force is multiplied by the step time:
    // 100 over 0.02 gives 2. ApplyJointForces sets it again from the step it is given.
    if (hinge.UseMotor())
        c->enableAngularMotor(true, Radians(hinge.Motor().targetVelocity), hinge.Motor().force * timeStep);
    return c;
}

std::unique_ptr<btTypedConstraint> MakeCharacter(const CharacterJoint& character, btRigidBody& a, btRigidBody& b,
                                                 const btTransform& frameA, const btTransform& frameB) {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
    // Equal linear limits pin the two anchors together, which leaves the joint just its three
    // rotations.
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    SetAngular(*c, 0, character.LowTwistLimit().limit, character.HighTwistLimit().limit);
    // The middle axis of the rotation order cannot pass ±90 degrees.
    const float swing1 = std::min(std::fabs(character.Swing1Limit().limit), 89.0f);
    SetAngular(*c, 1, -swing1, swing1);
    // The last axis has no 90 degree bound and is not clamped. A limit of 180 gives a range of
    // 360, which SetAngular turns into a free axis.
    const float swing2 = std::fabs(character.Swing2Limit().limit);
    SetAngular(*c, 2, -swing2, swing2);
    c->setBounce(3, character.LowTwistLimit().bounciness);
    c->setBounce(4, character.Swing1Limit().bounciness);
    c->setBounce(5, character.Swing2Limit().bounciness);
    return c;
}

std::unique_ptr<btTypedConstraint> MakeConfigurable(const ConfigurableJoint& cj, btRigidBody& a, btRigidBody& b,
                                                    const btTransform& frameA, const btTransform& frameB) {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
    // The single linear limit serves as a symmetric range on each linear axis set to Limited;
    // Locked and Free axes ignore it.
    const float linear = std::fabs(cj.LinearLimit().limit);
    SetMotion(*c, 0, cj.XMotion(), -linear, linear, false);
    SetMotion(*c, 1, cj.YMotion(), -linear, linear, false);
    SetMotion(*c, 2, cj.ZMotion(), -linear, linear, false);
    SetMotion(*c, 3, cj.AngularXMotion(), cj.LowAngularXLimit().limit, cj.HighAngularXLimit().limit, true);
    // The middle rotation axis is kept short of 90 degrees, as in MakeCharacter: a limit of 120
    // becomes -89 to 89.
    const float y = std::min(std::fabs(cj.AngularYLimit().limit), 89.0f);
    SetMotion(*c, 4, cj.AngularYMotion(), -y, y, true);
    const float z = std::fabs(cj.AngularZLimit().limit);
    SetMotion(*c, 5, cj.AngularZMotion(), -z, z, true);
    SetDrive(*c, 0, cj.XDrive(), cj.TargetPosition().x, cj.TargetVelocity().x);
    SetDrive(*c, 1, cj.YDrive(), cj.TargetPosition().y, cj.TargetVelocity().y);
    SetDrive(*c, 2, cj.ZDrive(), cj.TargetPosition().z, cj.TargetVelocity().z);
    // The angular drives get a zero target and zero velocity, so their springs pull towards
    // aligned frames and their motors stay off.
    SetDrive(*c, 3, cj.AngularXDrive(), 0, 0);
    SetDrive(*c, 4, cj.AngularYZDrive(), 0, 0);
    SetDrive(*c, 5, cj.AngularYZDrive(), 0, 0);
    return c;
}

}  // namespace

// Gives 0 while no hinge constraint exists, which a caller cannot tell from a hinge at angle 0.
float HingeAngleDegrees(const JointState& state) {
    btHingeConstraint* hinge = HingeOf(state);
    return hinge ? hinge->getHingeAngle() * Mathf::Rad2Deg : 0;
}

float HingeSpeedDegrees(const JointState& state) {
    btHingeConstraint* hinge = HingeOf(state);
    if (!hinge) return 0;
    const btVector3 relative =
        hinge->getRigidBodyB().getAngularVelocity() - hinge->getRigidBodyA().getAngularVelocity();
    // The dot product keeps just the spin about the hinge axis, and the sign makes a positive
    // speed mean a growing hinge angle.
    return HingeSign(*hinge) * relative.dot(HingeAxis(*hinge)) * Mathf::Rad2Deg;
}

// Only registers the joint; no constraint exists until RebuildJoint runs. The state lives on the
// heap, so the returned pointer stays valid when `joints` grows, until Remove erases it. Remove
// finds the state through joint._state, which is not set here.
JointState* Simulation::Add(Joint& joint) {
    auto state = std::make_unique<JointState>();
    state->joint = &joint;
    state->kind = KindOf(joint);
    JointState* raw = state.get();
    joints.push_back(std::move(state));
    structureDirty = assignmentDirty = true;
    return raw;
}

void Simulation::Remove(Joint& joint) {
    JointState* state = joint._state;
    if (!state) return;
    // Must come before the erase, because the world holds a plain pointer to the constraint that
    // the state owns. Clearing _state afterwards makes a second Remove do nothing.
    RemoveConstraint(*state);
    std::erase_if(joints, [state](auto& j) { return j.get() == state; });
    joint._state = nullptr;
    assignmentDirty = structureDirty = true;
}

// Does nothing if nothing was built. Callers must clear `a` and `b` after this call, not before,
// since both bodies are needed to lift the collision exemption set by IgnorePartner.
void Simulation::RemoveConstraint(JointState& state) {
    if (state.constraint) world->removeConstraint(state.constraint.get());
    state.constraint.reset();
    if (state.ignoringCollision && state.a && state.b) {
        state.a->body->setIgnoreCollisionCheck(state.b->body.get(), false);
        state.b->body->setIgnoreCollisionCheck(state.a->body.get(), false);
    }
    state.ignoringCollision = false;
}

void Simulation::RebuildJoint(JointState& state) {
    RemoveConstraint(state);
    state.dirty = false;
    // Cleared first so that a joint which is broken or cannot connect ends up with no bodies and
    // is skipped by the per-step methods.
    state.a = state.b = nullptr;
    if (state.broken || !ConnectJoint(state)) return;
    const btTransform frameA = OwnJointFrame(state);
    PlaceConnectedFrame(state, frameA);
    // FollowBodies compares these with the bodies' current scales to notice that the scaled
    // anchors are out of date.
    state.scaleA = state.a->lastScale;
    if (state.b) state.scaleB = state.b->lastScale;
    if (state.kind == JointKind::Spring) {
        IgnorePartner(state);  // a force law applied each step, not a constraint
        return;
    }
    // `held` and its pose must be settled before the next two calls: MakeConstraint uses them to
    // pick bodies and frames, and AddConstraint to decide how collisions are switched off.
    state.held = HeldSideOf(state);
    if (state.held == JointState::Held::Own) state.heldPose = state.a->body->getWorldTransform();
    if (state.held == JointState::Held::Connected) state.heldPose = state.b->body->getWorldTransform();
    state.constraint = MakeConstraint(state, frameA);
    AddConstraint(state);
}

// Fills `a` and `b` only on success. It fails when the own body is missing or not in the world, or
// when a connected body is not in the world or is the own body itself.
bool Simulation::ConnectJoint(JointState& state) {
    Joint& joint = *state.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    BodyState* a = own ? own->_state : nullptr;
    if (!a || !a->inWorld) return false;
    BodyState* b = nullptr;
    if (Rigidbody* connected = joint.ConnectedBody()) {
        b = connected->_state;
        if (!b || !b->inWorld || b == a) return false;
        // Remembers that a partner once existed. Without it, a joint whose partner is gone would
        // look like one made without a partner and be pinned to the world.
        state.hadBody = true;
    } else if (state.hadBody) {
        return false;  // the connected body was destroyed
    }
    state.a = a;
    state.b = b;
    return true;
}

btTransform Simulation::OwnJointFrame(const JointState& state) const {
    Joint& joint = *state.joint;
    btTransform frame;
    switch (state.kind) {
        case JointKind::Hinge: frame.setBasis(HingeBasis(joint.Axis())); break;
        case JointKind::Character:
            frame.setBasis(Basis(joint.Axis(), static_cast<CharacterJoint&>(joint).SwingAxis()));
            break;
        case JointKind::Configurable:
            frame.setBasis(Basis(joint.Axis(), static_cast<ConfigurableJoint&>(joint).SecondaryAxis()));
            break;
        default: frame.setBasis(Basis(joint.Axis(), Vector3::Up())); break;
    }
    const Transform& own = state.a->rigidbody->GetTransform();
    // The frame is relative to the body's centre of mass, which is the origin of a Bullet body.
    // With anchor (0, 1, 0), scale 2 and centre offset (0, 0.5, 0) the origin is (0, 1.5, 0).
    frame.setOrigin(ToBt(Vector3::Scale(own.LossyScale(), joint.Anchor()) - state.a->comOffset));
    return frame;
}

void Simulation::PlaceConnectedFrame(JointState& state, const btTransform& frameA) {
    Joint& joint = *state.joint;
    const BodyState* a = state.a;
    const BodyState* b = state.b;
    if (!state.configured) {
        // The first build keeps the rest pose: the connected frame is wherever the anchor is now.
        const btTransform anchorFrame = a->body->getWorldTransform() * frameA;
        // With no connected body the identity is used, so frameB and the connected anchor are in
        // world space.
        const btTransform bodyB = b ? b->body->getWorldTransform() : btTransform::getIdentity();
        state.frameB = bodyB.inverse() * anchorFrame;
        if (joint.AutoConfigureConnectedAnchor()) {
            const Vector3 anchorWorld = FromBt(anchorFrame.getOrigin());
            joint._connectedAnchor = b ? b->rigidbody->GetTransform().InverseTransformPoint(anchorWorld) : anchorWorld;
        }
        state.configured = true;
    }
    // Runs on the first build too: when the anchor is not configured automatically, the joint's
    // own value replaces the origin found above. Later builds keep frameB's rotation but take the
    // origin from the anchor again, so a new scale moves it.
    if (b)
        state.frameB.setOrigin(
            ToBt(Vector3::Scale(b->rigidbody->GetTransform().LossyScale(), joint._connectedAnchor) - b->comOffset));
    else state.frameB.setOrigin(ToBt(joint._connectedAnchor));
    // Kept for the spring forces and the projection, which measure the gap between the anchors
    // themselves.
    state.pivotA = frameA.getOrigin();
    state.pivotB = state.frameB.getOrigin();
}

void Simulation::IgnorePartner(JointState& state) {
    if (!state.b || state.joint->EnableCollision()) return;
    // Set on both bodies, and the flag lets RemoveConstraint undo exactly what was done here.
    state.a->body->setIgnoreCollisionCheck(state.b->body.get(), true);
    state.b->body->setIgnoreCollisionCheck(state.a->body.get(), true);
    state.ignoringCollision = true;
}

std::unique_ptr<btTypedConstraint> Simulation::MakeConstraint(const JointState& state, const btTransform& ownFrame) {
    btRigidBody* rbA = state.a->body.get();
    btRigidBody* rbB = state.b ? state.b->body.get() : &btTypedConstraint::getFixedBody();
    btTransform frameA = ownFrame, frameB = state.frameB;
    // The frozen side's frame moves to world space, where the world stands in for it.
    if (state.held == JointState::Held::Own) {
        rbA = &btTypedConstraint::getFixedBody();
        // The fixed body sits at the world origin, so the frame has to carry the frozen body's
        // whole pose.
        frameA = state.heldPose * frameA;
    } else if (state.held == JointState::Held::Connected) {
        rbB = &btTypedConstraint::getFixedBody();
        frameB = state.heldPose * frameB;
    }
    Joint& joint = *state.joint;
    switch (state.kind) {
        case JointKind::Hinge:
            return MakeHinge(static_cast<HingeJoint&>(joint), *rbA, *rbB, frameA, frameB,
                             world->getSolverInfo().m_timeStep);
        case JointKind::Character:
            return MakeCharacter(static_cast<CharacterJoint&>(joint), *rbA, *rbB, frameA, frameB);
        case JointKind::Configurable:
            return MakeConfigurable(static_cast<ConfigurableJoint&>(joint), *rbA, *rbB, frameA, frameB);
        case JointKind::Fixed:
        case JointKind::Spring: break;
    }
    // Fixed joints end here. Springs do not arrive, since RebuildJoint returns before making a
    // constraint for them.
    return std::make_unique<btFixedConstraint>(*rbA, *rbB, frameA, frameB);
}

void Simulation::FollowBodies(JointState& state) {
    if (!state.a) return;
    const bool rescaled = !(state.a->lastScale == state.scaleA) || (state.b && !(state.b->lastScale == state.scaleB));
    // A change of scale moves the anchors, and freezing or releasing a body changes which side the
    // world replaces. Both need new frames or bodies, so the constraint is built again.
    if (rescaled || (state.constraint && HeldSideOf(state) != state.held)) {
        RebuildJoint(state);
        return;
    }
    if (state.held == JointState::Held::None || !state.constraint) return;
    const BodyState& side = state.held == JointState::Held::Own ? *state.a : *state.b;
    const btTransform& pose = side.body->getWorldTransform();
    if (pose == state.heldPose) return;
    // Moved by its transform or a placing move: the stand-in frame goes with it.
    const btTransform moved = pose * state.heldPose.inverse();
    const bool own = state.held == JointState::Held::Own;
    if (btHingeConstraint* hinge = HingeOf(state)) {
        hinge->setFrames(own ? moved * hinge->getAFrame() : hinge->getAFrame(),
                         own ? hinge->getBFrame() : moved * hinge->getBFrame());
    } else {
        // The cast also holds for fixed joints, because btFixedConstraint derives from this class.
        // setFrames wants both frames, so the side that did not move gets its own back.
        auto& c = static_cast<btGeneric6DofSpring2Constraint&>(*state.constraint);
        c.setFrames(own ? moved * c.getFrameOffsetA() : c.getFrameOffsetA(),
                    own ? c.getFrameOffsetB() : moved * c.getFrameOffsetB());
    }
    // Without this the same move would be added again on the next call.
    state.heldPose = pose;
}

void Simulation::AddConstraint(JointState& state) {
    // Bullet writes into the state through this pointer, so the state must outlive the constraint.
    // CheckBreaks reads the forces from there.
    state.constraint->setJointFeedback(&state.feedback);
    state.constraint->enableFeedback(true);
    if (state.held != JointState::Held::None) {
        // Bullet does not know the stand-in's body: the pair's collisions are left out here.
        world->addConstraint(state.constraint.get(), false);
        IgnorePartner(state);
    } else {
        world->addConstraint(state.constraint.get(), state.b && !state.joint->EnableCollision());
    }
    // A sleeping body would not respond to the new constraint, so both sides are woken.
    state.a->body->activate();
    if (state.b) state.b->body->activate();
}

void Simulation::ApplyJointForces(JointState& state, float step) {
    FollowBodies(state);
    // Tested after FollowBodies, since a rebuild there can fail and leave the joint without
    // bodies.
    if (!state.a) return;
    btRigidBody& a = *state.a->body;
    if (btHingeConstraint* hinge = HingeOf(state)) {
        auto& joint = static_cast<HingeJoint&>(*state.joint);
        if (joint.UseMotor()) hinge->setMaxMotorImpulse(joint.Motor().force * step);
        if (!joint.UseSpring()) return;
        btRigidBody& b = hinge->getRigidBodyB();
        const btVector3 axis = HingeAxis(*hinge);
        const float sign = HingeSign(*hinge);
        const float angle = hinge->getHingeAngle();
        const float speed = sign * (b.getAngularVelocity() - a.getAngularVelocity()).dot(axis);
        const JointSpring& spring = joint.Spring();
        // A damped spring in radians: with spring 10, target 90 degrees, angle 0 and no speed, the
        // torque is about 15.7. The hinge's sign then turns it into a torque about the world axis,
        // applied to B and reversed on A.
        const float torque = spring.spring * (Radians(spring.targetPosition) - angle) - spring.damper * speed;
        const btVector3 impulse = axis * (sign * torque * step);
        if (!b.isStaticOrKinematicObject()) b.applyTorqueImpulse(impulse), b.activate();
        if (!a.isStaticOrKinematicObject()) a.applyTorqueImpulse(-impulse), a.activate();
        return;
    }
    if (state.kind != JointKind::Spring) return;
    auto& joint = static_cast<SpringJoint&>(*state.joint);
    btRigidBody* b = state.b ? state.b->body.get() : nullptr;
    const btVector3 pa = a.getWorldTransform() * state.pivotA;
    const btVector3 pb = b ? b->getWorldTransform() * state.pivotB : state.pivotB;
    const btVector3 d = pb - pa;
    const float distance = d.length();
    // Between `low` and `high` the spring is slack. With minimum 1, maximum 2 and tolerance 0.1
    // that is 0.9 to 2.1, so a distance of 2.6 gives an excess of 0.5 and 0.5 gives -0.4. A
    // maximum below the minimum counts as the minimum.
    const float low = std::max(joint.MinDistance() - joint.Tolerance(), 0.0f);
    const float high = std::max(joint.MaxDistance(), joint.MinDistance()) + joint.Tolerance();
    float excess = 0;
    if (distance > high) excess = distance - high;
    else if (distance < low) excess = distance - low;
    // Reset before the early return, or CheckBreaks would judge a slack spring by the force of an
    // earlier step.
    state.lastForce = Vector3();
    // Anchors that coincide give no direction to push along, and dividing by their distance would
    // blow up.
    if (excess == 0 || distance < 1e-6f) return;
    const btVector3 direction = d / distance;
    const btVector3 ra = pa - a.getCenterOfMassPosition();
    const btVector3 va = a.getVelocityInLocalPoint(ra);
    const btVector3 vb = b ? b->getVelocityInLocalPoint(pb - b->getCenterOfMassPosition()) : btVector3(0, 0, 0);
    // Positive force pulls A towards B. The damper adds to it while the anchors separate: spring
    // 50, excess 0.5, damper 2 and a separating speed of 1 give 27.
    const float force = joint.Spring() * excess + joint.Damper() * (vb - va).dot(direction);
    const btVector3 impulse = direction * (force * step);
    state.lastForce = FromBt(direction * force);
    // Applied at the anchor, so an anchor away from the centre of mass also turns the body.
    if (!a.isStaticOrKinematicObject()) a.applyImpulse(impulse, ra), a.activate();
    if (b && !b->isStaticOrKinematicObject())
        b->applyImpulse(-impulse, pb - b->getCenterOfMassPosition()), b->activate();
}

void Simulation::ProjectJoints() {
    for (auto& state : joints) {
        if (!state->a || state->kind != JointKind::Character) continue;
        const auto& joint = static_cast<const CharacterJoint&>(*state->joint);
        if (!joint.EnableProjection()) continue;
        btRigidBody& a = *state->a->body;
        if (a.isStaticOrKinematicObject()) continue;
        const btVector3 pa = a.getWorldTransform() * state->pivotA;
        const btVector3 pb = state->b ? state->b->body->getWorldTransform() * state->pivotB : state->pivotB;
        const btVector3 error = pb - pa;
        // Gaps up to the projection distance are left to the solver. Past it the whole gap is
        // closed, not just the surplus: with a distance of 0.1 and a gap of 0.25, A moves by 0.25.
        // Its rotation and the connected body are left alone.
        if (error.length() <= joint.ProjectionDistance()) continue;
        btTransform pose = a.getWorldTransform();
        pose.setOrigin(pose.getOrigin() + error);
        // The pose is written back with the step's other moves.
        a.setWorldTransform(pose);
        // Bullet keeps a separate interpolation pose, so both are set to keep them in agreement.
        a.setInterpolationWorldTransform(pose);
    }
}

void Simulation::CheckBreaks() {
    for (auto& state : joints) {
        if (!state->a) continue;
        // Springs have no constraint and keep the lastForce that ApplyJointForces stored.
        if (state->constraint) {
            state->lastForce = FromBt(state->feedback.m_appliedForceBodyA);
            state->lastTorque = FromBt(state->feedback.m_appliedTorqueBodyA);
        }
        const Joint& joint = *state->joint;
        // A joint breaks when either limit is exceeded; a load exactly at the limit holds.
        if (state->lastForce.Magnitude() <= joint.BreakForce() && state->lastTorque.Magnitude() <= joint.BreakTorque())
            continue;
        RemoveConstraint(*state);
        state->a = state->b = nullptr;
        // Stops RebuildJoint from connecting the joint again.
        state->broken = true;
        brokenJoints.emplace_back(state->joint);
        // Added in the same order as brokenJoints, so equal indices belong together. The value is
        // the limit that was passed, not the load: a force of 120 against a limit of 100 records
        // 100. Force takes precedence when both limits are passed.
        brokenForces.push_back(state->lastForce.Magnitude() > joint.BreakForce() ? joint.BreakForce()
                                                                                 : joint.BreakTorque());
    }
}

}  // namespace engine::physics_detail
