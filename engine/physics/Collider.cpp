/*
 * Ties colliders to the physics world and answers geometric queries about them. Enabling registers
 * a collider and disabling or destroying it unregisters it; in between, setters store their value
 * and mark it changed through ShapeChanged. Queries go through LiveShape, which flushes pending
 * changes first, so they see values set earlier in the same frame.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CenteredCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"

namespace engine {

using physics_detail::ColliderState;
using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

/// The collider's shape and its world pose, built now if needed; null while inactive.
const btCollisionShape* LiveShape(ColliderState* state, btTransform& pose) {
    if (!state) return nullptr;
    // Must come before the shape and pose are read, as either may be out of date until then.
    PhysicsWorld::Current().Sim().Flush();
    if (!state->shape) return nullptr;
    // A collider with its own collision object has its pose there; one that is part of a body
    // combines the body's pose with its local offset.
    if (state->object) pose = state->object->getWorldTransform();
    else if (state->body && state->body->body) pose = state->body->body->getWorldTransform() * state->local;
    else return nullptr;
    return state->shape.get();
}

}  // namespace

Collider::~Collider() {
    // The world may already be gone when a collider is destroyed, so it is not asked for unless it
    // exists.
    if (_state && World::Exists())
        if (auto* physics = World::Current().FindSystem<PhysicsWorld>()) physics->Unregister(*this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Register(*this); }

void Collider::OnDisable() {
    if (auto* physics = World::Current().FindSystem<PhysicsWorld>()) physics->Unregister(*this);
}

void Collider::ShapeChanged() {
    // An unregistered collider has no state to mark; its new values are simply kept in its fields.
    if (_state) PhysicsWorld::Current().MarkChanged(*this);
}

void CenteredCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    _material = std::move(material);
    ShapeChanged();
}

const PhysicMaterial& Collider::Material() const {
    if (_material) return *_material;
    // Asked for every contact point: a registered collider knows its world without a lookup.
    if (_state) return _state->simulation->settings.defaultMaterial;
    if (World::Exists())
        if (auto* physics = World::Current().FindSystem<PhysicsWorld>()) return physics->Settings().defaultMaterial;
    // Static because a reference is returned; used when there is neither a world nor physics
    // settings to ask.
    static const PhysicMaterial fallback;
    return fallback;
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The recorded body is trusted only while nothing is pending; after a change the parents are
    // searched instead.
    if (_state && !_state->dirty && !_state->simulation->assignmentDirty)
        return _state->body ? _state->body->rigidbody : nullptr;
    return GetGameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::GetBounds() const {
    btTransform pose;
    const btCollisionShape* shape = LiveShape(_state, pose);
    // Without a live shape the box has no size and sits at the transform's position.
    if (!shape) return Bounds(GetTransform().Position(), Vector3());
    btVector3 lo, hi;
    shape->getAabb(pose, lo, hi);
    Bounds box;
    box.SetMinMax(FromBt(lo), FromBt(hi));
    return box;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    btTransform pose;
    const btCollisionShape* shape = LiveShape(_state, pose);
    if (!shape) return position;
    // The detector below needs a convex shape, so others get the nearest point of their bounding
    // box, which may lie off the real surface.
    if (!shape->isConvex()) return GetBounds().ClosestPoint(position);
    const auto* convex = static_cast<const btConvexShape*>(shape);
    // Inside (or on) the shape the point is its own answer.
    btSphereShape probe(0);
    probe.setMargin(0);
    btVoronoiSimplexSolver simplex;
    // Lets the detector report a distance of zero or less when the point is inside, which the test
    // below relies on.
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(convex, &probe, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose;
    // The probe is shape B, so the normal points from it towards the collider. For a point at x =
    // 5 facing a box side at x = 1, the distance is 4 and the normal -1 along x, giving 5 - 4 = 1.
    input.m_transformB = btTransform(btQuaternion::getIdentity(), ToBt(position));
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult || result.m_distance <= 0) return position;
    // The collector gives the point on the probe; step back along the normal onto the shape.
    return FromBt(result.m_pointInWorld + result.m_normalOnBInWorld * result.m_distance);
}

}  // namespace engine
