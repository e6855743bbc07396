#pragma once

// The Bullet side of the physics layer. Only engine/physics/*.cpp include this header.

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
class Component;
class GameObject;
class Transform;
class Joint;
class Rigidbody;
struct CollisionMesh;
}  // namespace engine

namespace engine::physics_detail {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

struct BodyState;
struct ColliderState;
struct Simulation;

/// What every Bullet collision object of ours points to (its user pointer).
struct ObjectTag {
    BodyState* body = nullptr;          // the body it moves with, if any
    ColliderState* collider = nullptr;  // set for a collider's own object (static or trigger)
    /// The collider every contact of the object names; null for a compound body (a contact names
    /// its child) and for a body without solid colliders.
    ColliderState* sole = nullptr;
    /// The material its contacts combine (a body's: its first solid collider's); null for none.
    const PhysicMaterial* material = nullptr;
};

struct ColliderState {
    // What contacts read for every touching pair comes first, to share a cache line.
    Collider* collider = nullptr;
    /// The collider's instance id and trigger flag (taken at each rebuild), so that a contact
    /// names its pair without visiting the component.
    std::uint32_t id = 0;
    bool trigger = false;
    BodyState* body = nullptr;
    const Simulation* simulation = nullptr;
    ObjectTag tag;
    bool dirty = true;
    bool inWorld = false;
    /// On the same object as its body (it cannot move within it).
    bool onBodyObject = false;
    bool isTriangleMesh = false;
    /// Its place in the simulation's list of colliders.
    size_t slot = 0;

    /// Keeps the tag's material alive until the next rebuild.
    std::shared_ptr<PhysicMaterial> heldMaterial;
    std::unique_ptr<btCollisionShape> shape;
    // Triangle data backing a mesh shape (scale baked in).
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::shared_ptr<const CollisionMesh> mesh;
    /// Its own collision object: static colliders and triggers. Others live in a body's shape.
    std::unique_ptr<btCollisionObject> object;
    /// The shape's pose in its owner's frame (the body's simulation frame, or identity).
    btTransform local = btTransform::getIdentity();
    Vector3 lastPosition;
    Quaternion lastRotation;
    Vector3 lastScale;
};

/// Bullet calls it for each dynamic body it moved in a step (and skips sleeping ones), so only
/// those are written back; it hands Bullet the body's own pose, so it changes nothing else.
struct BodyMotion final : btMotionState {
    BodyState* state = nullptr;
    std::vector<BodyState*>* writeBack = nullptr;

    void getWorldTransform(btTransform& frame) const override;
    void setWorldTransform(const btTransform&) override { writeBack->push_back(state); }
};

struct BodyState {
    // What every step reads of every body comes first, to share a cache line.
    Rigidbody* rigidbody = nullptr;
    GameObject* object = nullptr;
    std::unique_ptr<btRigidBody> body;
    ObjectTag tag;
    /// Forces or a move may wait in the Rigidbody for the next step (listed in `pending`).
    bool hasPending = true;
    /// Awake when the last step began, so Bullet examined its pairs in that step.
    bool awakeAtStep = false;
    bool dirty = true;
    /// Only sizes changed: the body takes them in place (see ReshapeBody).
    bool reshape = false;
    /// A collider on a child object moved since the last sync (listed in `movedChildren`).
    bool childMoved = false;
    /// Built and live.
    bool inWorld = false;
    /// In Bullet's world; a kinematic body with no solid collider stays out (nothing can touch it).
    bool inBroadphase = false;
    int depth = 0;
    BodyMotion motion;
    Simulation* simulation = nullptr;

    std::unique_ptr<btCompoundShape> compound;
    /// Keeps the tag's material alive until the next rebuild.
    std::shared_ptr<PhysicMaterial> heldMaterial;
    /// Solid colliders moving with this body, in compound child order.
    std::vector<ColliderState*> children;
    /// Trigger colliders moving with this body (each its own object).
    std::vector<ColliderState*> triggers;
    /// The centre of mass from the transform's origin, in the transform's rotated frame.
    Vector3 comOffset;
    Vector3 lastPosition;
    Quaternion lastRotation;
    Vector3 lastScale;

    /// The body's transform (looked up through the object: an object's transform may be replaced).
    Transform& GetTransform() const;
    /// The simulation frame (centre of mass) for a transform pose, and back.
    btTransform FrameFor(const Vector3& position, const Quaternion& rotation) const;
    void PoseOf(const btTransform& frame, Vector3& position, Quaternion& rotation) const;
};

enum class JointKind { Hinge, Fixed, Spring, Character, Configurable };

struct JointState {
    Joint* joint = nullptr;
    JointKind kind = JointKind::Fixed;
    std::unique_ptr<btTypedConstraint> constraint;
    btJointFeedback feedback;
    BodyState* a = nullptr;
    BodyState* b = nullptr;  // null: the world
    /// Anchors in each body's simulation frame (world space for the world side).
    btVector3 pivotA, pivotB;
    bool dirty = true;
    bool broken = false;
    bool ignoringCollision = false;
    /// The connection was to a body that is gone: the joint holds nothing until reconnected.
    bool hadBody = false;
    /// The connected side's frame once worked out, so rebuilding keeps the rest pose.
    bool configured = false;
    btTransform frameB = btTransform::getIdentity();
    /// A side frozen on every axis, which the constraint holds as the world at that side's pose:
    /// Bullet sizes a joint's impulses by the bodies' whole masses, so a frozen light body would
    /// take most of each correction and not move, and the joint would give way.
    enum class Held { None, Own, Connected } held = Held::None;
    btTransform heldPose = btTransform::getIdentity();
    /// The bodies' scales the anchors were placed at.
    Vector3 scaleA, scaleB;
    Vector3 lastForce, lastTorque;
};

/// A hinge's angle since it was made, and how fast it turns, in degrees (0 for other joints).
float HingeAngleDegrees(const JointState& state);
float HingeSpeedDegrees(const JointState& state);

/// One touching pair of colliders after a step; `a` has the lower instance id.
struct ContactPair {
    std::uint64_t key = 0;
    /// Emptied when either collider is taken out (see ContactList::Forget).
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    int firstPoint = 0;
    int pointCount = 0;
    Vector3 relativeVelocity;  // b's velocity relative to a's
};

/// Touching pairs sorted by key, each with its points.
struct ContactList {
    std::vector<ContactPair> pairs;
    std::vector<ContactPoint> points;

    void Clear();
    void Reserve(size_t pairCount, size_t pointCount);
    /// Appends `pair` of `from`, with its points.
    void Append(const ContactList& from, const ContactPair& pair);
    /// Empties both sides of the collider's pairs: handlers may be walking the list.
    void Forget(const Collider& collider);
};

class Dispatcher;
class MovedTransforms;
class OverlapFilter;

/// The Bullet world and everything of ours in it.
struct Simulation {
    Simulation(const PhysicsSettings& initial, MovedTransforms& moves);
    ~Simulation();

    const PhysicsSettings& settings;
    /// The transforms of our objects the game moved since the last sync.
    MovedTransforms& movedTransforms;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<Dispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<OverlapFilter> filter;
    btEmptyShape emptyShape;

    std::vector<std::unique_ptr<BodyState>> bodies;
    /// Empty slots are colliders taken out since the last flush.
    std::vector<std::unique_ptr<ColliderState>> colliders;
    bool colliderGaps = false;
    /// Colliders with a collision object of their own (static ones and triggers); made at each
    /// flush and read only after one.
    std::vector<ColliderState*> standalone;
    std::vector<std::unique_ptr<JointState>> joints;
    bool structureDirty = true;
    bool assignmentDirty = true;
    bool depthDirty = true;
    /// Some body sits under another's transform, so poses are written back parents first.
    bool nestedBodies = false;
    /// Bodies with forces or a move waiting for the next step.
    std::vector<BodyState*> pending;
    /// Bodies whose poses go back to their transforms after this step: the dynamic ones Bullet
    /// moved and the kinematic ones given a move.
    std::vector<BodyState*> writeBack;
    /// Each body's solid colliders before an assignment, kept with their room between them.
    std::vector<std::vector<ColliderState*>> childrenBefore;
    /// States taken out of the world, made fresh for the next bodies and colliders.
    std::vector<std::unique_ptr<BodyState>> spareBodies;
    std::vector<std::unique_ptr<ColliderState>> spareColliders;
    /// Room for sorting bodies by depth.
    std::vector<std::unique_ptr<BodyState>> sortedBodies;
    std::vector<size_t> depthStarts;
    // Reused while syncing moved transforms.
    std::vector<Transform*> movedNow;
    std::vector<BodyState*> movedChildren;
    std::vector<ColliderState*> movedColliders;

    // Contacts. A pair whose sides both slept through a step is laid to rest without an exit
    // and costs nothing while they sleep; once a side wakes it goes back among the dispatched
    // pairs, so the next dispatch reports a stay, or an exit if it no longer touches.
    /// Points one manifold found for one pair, in its order.
    struct PendingRun {
        std::uint64_t key;
        ColliderState* a;
        ColliderState* b;
        bool trigger;
        int firstPoint;  // in pendingPoints
        int pointCount;
    };
    std::vector<PendingRun> runs;
    std::vector<ContactPoint> pendingPoints;  // normals point from b to a
    ContactList current;                      // touching after this step, among the pairs Bullet examined
    ContactList previous;                     // the last dispatched
    ContactList resting;                      // touching when both sides fell asleep
    ContactList fallingAsleep;                // found by a dispatch, laid to rest after it
    ContactList woken, merged;                // scratch
    bool restingMayWake = false;
    /// Contacts are being sent: a collider taken out leaves the lists at once.
    bool dispatching = false;
    /// Colliders taken out since the lists were last read, whose pairs end silently.
    std::vector<const Collider*> takenOut;
    // Reused while dispatching.
    std::vector<Ref<Component>> scratch;
    Collision collision;
    std::vector<Ref<Joint>> brokenJoints;
    std::vector<float> brokenForces;

    // Structure.
    BodyState* Add(Rigidbody& rigidbody);
    /// Lists the body for the next step's forces and moves.
    void QueueForStep(BodyState& state);
    void Remove(Rigidbody& rigidbody);
    ColliderState* Add(Collider& collider);
    void Remove(Collider& collider);
    JointState* Add(Joint& joint);
    void Remove(Joint& joint);
    /// Rebuilds what changed and pushes moved transforms in (no forces, no step).
    void Flush();
    /// Ends the pairs of the colliders taken out since (see `takenOut`).
    void ForgetTakenOut();
    void SyncPoses();

    /// Pushes a body's freeze flags, gravity flag or the world's gravity into Bullet.
    void ApplyConstraints(BodyState& state);
    void ApplyGravity(BodyState& state);
    void SetGravity();
    void RebuildBody(BodyState& state);
    /// Takes new sizes, scales and child poses into the body without taking it out of the world;
    /// rebuilds it where that cannot be done in place.
    void ReshapeBody(BodyState& state);
    void ApplyBodyMaterial(BodyState& state);

    // The step.
    void Step(float step);
    void CollectPairs();
    void FindTouchingRuns();
    void GatherPairs();
    /// Whether both sides of a pair slept through this step, so Bullet left it as it was.
    bool SleptThrough(const ContactPair& pair) const;
    /// Lays the pairs a dispatch found asleep to rest.
    void LayPairsToRest();

    /// Whether two of our objects may touch at all (layers, triggers, bodies).
    bool MayTouch(const btCollisionObject& a, const btCollisionObject& b) const;
    /// Which collider of a collision object a hit or contact index names.
    ColliderState* ColliderOf(const btCollisionObject& object, int childIndex) const;
    ColliderState* ColliderOfRayHit(const btCollisionObject& object,
                                    const btCollisionWorld::LocalShapeInfo* info) const;

private:
    void ResolveAssignments();
    void CloseColliderGaps();
    void SortBodiesByDepth();
    void RebuildCollider(ColliderState& state);
    // A joint's rebuild, step by step.
    void RebuildJoint(JointState& state);
    /// Finds the joint's two bodies; false when it holds nothing for now.
    bool ConnectJoint(JointState& state);
    /// The joint's frame in its own body's simulation frame.
    btTransform OwnJointFrame(const JointState& state) const;
    /// The connected side's frame, worked out once so rebuilding keeps the rest pose.
    void PlaceConnectedFrame(JointState& state, const btTransform& frameA);
    void IgnorePartner(JointState& state);
    /// Keeps the constraint on its bodies: a new freeze or scale rebuilds it, and a frozen side's
    /// stand-in frame follows that body's moves.
    void FollowBodies(JointState& state);
    std::unique_ptr<btTypedConstraint> MakeConstraint(const JointState& state, const btTransform& frameA);
    void AddConstraint(JointState& state);
    void RemoveConstraint(JointState& state);
    void TakeOut(BodyState& state);
    void BuildShape(ColliderState& state, const Vector3& scale);
    /// Gives a box, sphere or capsule its new size without a new shape; false for other shapes.
    bool ReshapeInPlace(ColliderState& state, const Vector3& scale);
    void PlaceStandalone(ColliderState& state);
    void ApplyPendingForces(BodyState& state, float step);
    void InstallMaterialCombiners();
    void ApplyJointForces(JointState& state, float step);
    void NoteAwake(BodyState& state);
    void MoveBodyToTransform(BodyState& state);
    void MoveChildColliders(BodyState& state);
    void MoveColliderToTransform(ColliderState& state);
    /// Notes what of the object under `transform` must follow its move.
    void NoteMoved(Transform& transform);
    void AfterStep(float step);
    void CheckBreaks();
    void ProjectJoints();
    void WakeRestingPairs();
};

}  // namespace engine::physics_detail
