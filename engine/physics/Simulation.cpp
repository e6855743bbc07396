/*
 * Mirrors Rigidbodies and Colliders into a Bullet world and carries poses both ways around each
 * step. Additions, removals and edits mostly set dirty flags, which Flush turns into shapes, then
 * bodies, then joints, since each stage uses the one before. A solid collider under a body lends
 * its shape to that body, while triggers and colliders without a body get collision objects of
 * their own. Step clears removed colliders from the contact lists, syncs moved transforms, applies
 * gathered forces, runs Bullet once, writes poses back and then collects contact pairs.
 */
#include "engine/physics/Simulation.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MovedTransforms.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SimulationFilters.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics_detail {

namespace {

constexpr float kPoseTolerance = 1e-6f;

// Keeps a transform that was touched but not really moved from waking its body. The tolerance is
// squared because it is compared with a squared distance.
bool SamePose(const Vector3& p, const Quaternion& q, const Vector3& lastP, const Quaternion& lastQ) {
    return (p - lastP).SqrMagnitude() <= kPoseTolerance * kPoseTolerance && q == lastQ;
}

Vector3 AbsScale(const Vector3& s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

/// The collider shape's world pose: its transform moved by the collider's centre.
void ShapePose(const Collider& collider, Vector3& position, Quaternion& rotation) {
    const Transform& t = collider.GetGameObject().GetTransform();
    const Vector3 center = collider.ShapeCenter();
    // A collider without an offset takes the transform's position as it is, sparing the point
    // transform.
    position = center == Vector3() ? t.Position() : t.TransformPoint(center);
    rotation = t.Rotation();
}

// A root has depth 0, its child 1. The walk reads the present hierarchy, so a stored depth is only
// as fresh as the last SortBodiesByDepth.
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* at = t.Parent(); at; at = at->Parent()) ++depth;
    return depth;
}

// Decides whether a lone shape can serve as the body's shape without a compound around it. The
// tolerances (a millionth of a unit in position) absorb rounding from multiplying with an inverse
// frame.
bool IsIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-12f && t.getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-5f;
}

std::unique_ptr<btConvexHullShape> HullOf(const CollisionMesh& mesh, const Vector3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The scale keeps its sign here, so a mirrored transform mirrors the hull. Passing false puts
    // off the local box until all points are in, and it is then computed once.
    for (const Vector3& v : mesh.vertices) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
    hull->recalcLocalAabb();
    hull->setMargin(0.005f);
    return hull;
}

}  // namespace

Transform& BodyState::GetTransform() const { return object->GetTransform(); }

// Bullet asks for this pose when the motion state is attached and, for kinematic bodies, on each
// step. Answering with the body's own transform leaves the pose set by this code in force.
void BodyMotion::getWorldTransform(btTransform& frame) const { frame = state->body->getWorldTransform(); }

// The Bullet body itself is kept so it can be added again. The two flags differ for a kinematic
// body without colliders, which counts as in the world but is never given to Bullet. A second call
// changes nothing.
void Simulation::TakeOut(BodyState& state) {
    if (state.inBroadphase) world->removeRigidBody(state.body.get());
    state.inBroadphase = false;
    state.inWorld = false;
}

// Bullet puts a body's origin at its centre of mass, so the offset is turned and added. An
// unturned body at (5, 0, 0) with offset (0, 1, 0) gets a frame at (5, 1, 0), and PoseOf takes it
// back to (5, 0, 0).
btTransform BodyState::FrameFor(const Vector3& position, const Quaternion& rotation) const {
    return ToBt(position + rotation * comOffset, rotation);
}

// Inverse of FrameFor. The rotation has to be read first, because the offset is subtracted in its
// turned form.
void BodyState::PoseOf(const btTransform& frame, Vector3& position, Quaternion& rotation) const {
    rotation = FromBt(frame.getRotation());
    position = FromBt(frame.getOrigin()) - rotation * comOffset;
}

// ---------------------------------------------------------------------------------------------
// The world

Simulation::Simulation(const PhysicsSettings& initial, MovedTransforms& moves)
    : settings(initial), movedTransforms(moves) {
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<Dispatcher>(configuration.get(), *this);
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    filter = std::make_unique<OverlapFilter>(*this);
    // The pair cache asks the filter as a pair is made, so it is installed before any object
    // enters the world.
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(ToBt(settings.gravity));
    // Bullet then refreshes only the boxes of active objects. Code that moves a sleeping or static
    // object by hand therefore calls updateSingleAabb itself.
    world->setForceUpdateAllAabbs(false);
    world->getSolverInfo().m_numIterations = settings.solverIterations;
    InstallMaterialCombiners();
    // Room for a busy level's contacts, so steady steps do not grow them.
    runs.reserve(512);
    pendingPoints.reserve(1024);
    for (ContactList* list : {&current, &previous, &merged}) list->Reserve(512, 1024);
    scratch.reserve(32);
    collision.contacts.reserve(16);
}

Simulation::~Simulation() {
    // Constraints refer to bodies, so they leave first; bodies and collision objects follow while
    // the world still exists. Entries of `colliders` may be null, as a removal leaves its slot
    // empty until the next flush.
    for (auto& joint : joints) RemoveConstraint(*joint);
    for (auto& body : bodies) TakeOut(*body);
    for (auto& collider : colliders)
        if (collider && collider->inWorld) world->removeCollisionObject(collider->object.get());
}

namespace {

// Taken-out states kept for the next ones, so that pooled objects going in and out of the
// world allocate nothing once warm; a level's worth, not a whole unloaded scene's.
constexpr size_t kMaxSpareStates = 256;

// A spare was already made fresh when it was put away, so it is handed out as it is.
template <class State>
std::unique_ptr<State> TakeSpare(std::vector<std::unique_ptr<State>>& spares) {
    if (spares.empty()) return std::make_unique<State>();
    std::unique_ptr<State> state = std::move(spares.back());
    spares.pop_back();
    return state;
}

/// Makes the state a fresh one in its own storage, keeping the room of its lists.
template <class State, class... Lists>
void MakeFresh(State& state, Lists State::*... lists) {
    // The lists are moved out before the state is destroyed, emptied without giving up their
    // capacity and moved into the new state at the same address. Destruction also frees the Bullet
    // objects the state owns, so they must be out of the world by now.
    auto kept = std::make_tuple(std::move(state.*lists)...);
    std::destroy_at(&state);
    std::construct_at(&state);
    std::apply([&](auto&... list) { ((list.clear(), void()), ...); }, kept);
    std::apply([&](auto&... list) { ((state.*lists = std::move(list)), ...); }, kept);
}

template <class State>
void KeepSpare(std::vector<std::unique_ptr<State>>& spares, std::unique_ptr<State>& state) {
    // Above the limit the state is not moved, and the reset below frees it; otherwise the pointer
    // is already empty and the reset does nothing.
    if (spares.size() < kMaxSpareStates) spares.push_back(std::move(state));
    state.reset();
}

}  // namespace

// Only registers the body: its Bullet body is built by a later Flush, which the dirty flags ask
// for.
BodyState* Simulation::Add(Rigidbody& rigidbody) {
    std::unique_ptr<BodyState> state = TakeSpare(spareBodies);
    state->rigidbody = &rigidbody;
    state->object = &rigidbody.GetGameObject();
    state->tag.body = state.get();
    state->motion.state = state.get();
    state->motion.writeBack = &writeBack;
    state->simulation = this;
    rigidbody.GetTransform().ReportMovesTo(&movedTransforms);
    BodyState* raw = state.get();
    // Queued at once so that forces or moves the Rigidbody gathered before it had a state still
    // reach the next step. The flag is cleared first, since QueueForStep skips a body already
    // marked.
    raw->hasPending = false;
    QueueForStep(*raw);
    bodies.push_back(std::move(state));
    assignmentDirty = depthDirty = structureDirty = true;
    return raw;
}

void Simulation::QueueForStep(BodyState& state) {
    // However many forces arrive, a body has one entry in the list. ApplyPendingForces clears the
    // mark.
    if (state.hasPending) return;
    state.hasPending = true;
    pending.push_back(&state);
}

void Simulation::Remove(Rigidbody& rigidbody) {
    BodyState* state = rigidbody._state;
    if (!state) return;
    // A Bullet constraint holds on to both its bodies, so it goes before the body does. The joint
    // is left without sides and marked for rebuilding.
    for (auto& joint : joints)
        if (joint->a == state || joint->b == state) {
            RemoveConstraint(*joint);
            joint->a = joint->b = nullptr;
            joint->dirty = true;
        }
    // The colliders outlive their body. Marked dirty, they are handed to another body above them
    // or get objects of their own at the next flush.
    for (auto& collider : colliders)
        if (collider && collider->body == state) {
            collider->body = nullptr;
            collider->tag.body = nullptr;
            collider->dirty = true;
        }
    TakeOut(*state);
    // The queue holds plain pointers, and the state may soon be reused for another Rigidbody.
    if (state->hasPending) std::erase(pending, state);
    const auto at = std::find_if(bodies.begin(), bodies.end(), [state](auto& b) { return b.get() == state; });
    if (at != bodies.end()) {
        std::unique_ptr<BodyState> taken = std::move(*at);
        bodies.erase(at);
        MakeFresh(*taken, &BodyState::children, &BodyState::triggers);
        KeepSpare(spareBodies, taken);
    }
    rigidbody._state = nullptr;
    assignmentDirty = depthDirty = structureDirty = true;
}

ColliderState* Simulation::Add(Collider& collider) {
    std::unique_ptr<ColliderState> state = TakeSpare(spareColliders);
    state->collider = &collider;
    state->simulation = this;
    state->tag.collider = state.get();
    state->id = static_cast<std::uint32_t>(collider.InstanceId());
    collider.GetTransform().ReportMovesTo(&movedTransforms);
    ColliderState* raw = state.get();
    // The slot is the state's index in `colliders`, which lets Remove find it without a search.
    // CloseColliderGaps renumbers it.
    raw->slot = colliders.size();
    colliders.push_back(std::move(state));
    assignmentDirty = structureDirty = true;
    return raw;
}

void Simulation::Remove(Collider& collider) {
    ColliderState* state = collider._state;
    if (!state) return;
    if (state->inWorld) world->removeCollisionObject(state->object.get());
    if (BodyState* body = state->body) {
        // The body's shape still points at this collider's shape: take it out until rebuilt.
        TakeOut(*body);
        body->dirty = true;
        // ColliderOf answers from `sole` before anything else, so the shortcut must not go on
        // naming a collider that is leaving.
        body->tag.sole = nullptr;
        body->tag.material = nullptr;
    }
    // Pairs with it end silently; a collider enabled again starts afresh. Contact handlers
    // disable colliders while the lists are walked, so then its pairs are cleared at once (and
    // dropped before the next walk); otherwise all taken out since are cleared in one pass
    // before the lists are next read.
    if (dispatching) {
        for (ContactList* list : {&current, &previous, &resting, &fallingAsleep}) list->Forget(collider);
    } else {
        takenOut.push_back(&collider);
    }
    // Its slot stays empty until the next flush closes the gaps (which also makes `standalone`
    // anew), so taking many out costs no more than one walk.
    std::unique_ptr<ColliderState> taken = std::move(colliders[state->slot]);
    MakeFresh(*taken, &ColliderState::meshVertices, &ColliderState::meshIndices);
    KeepSpare(spareColliders, taken);
    colliderGaps = true;
    collider._state = nullptr;
    assignmentDirty = structureDirty = true;
}

// Finds the body each collider belongs to and marks whatever changed. Entries of `colliders` are
// followed without a null check, so Flush closes the gaps first.
void Simulation::ResolveAssignments() {
    // Each body's solid colliders before, to spot a shape that changed. The lists trade places,
    // so that neither side gives up its room and a steady level reassigns without allocating.
    std::vector<std::vector<ColliderState*>>& before = childrenBefore;
    if (before.size() < bodies.size()) before.resize(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyState* body = bodies[i].get();
        before[i].swap(body->children);
        body->children.clear();
        body->triggers.clear();
    }
    for (auto& state : colliders) {
        Collider& collider = *state->collider;
        Rigidbody* rigidbody = collider.GetGameObject().GetComponentInParent<Rigidbody>();
        // The nearest Rigidbody decides. If it has no state, the collider stands alone; the search
        // does not go on to one further up.
        BodyState* body = rigidbody ? rigidbody->_state : nullptr;
        // Only standalone colliders own a collision object, so its presence tells what the
        // collider was before. A new standalone collider has none yet and becomes dirty through
        // this comparison.
        const bool wasStandalone = state->object != nullptr;
        const bool isStandalone = !body || collider.IsTrigger();
        if (body != state->body || isStandalone != wasStandalone) state->dirty = true;
        // The body that loses a collider is rebuilt as well; the one that gains it is caught by
        // the list comparison at the end.
        if (state->body && state->body != body) state->body->dirty = true;
        state->body = body;
        state->tag.body = body;
        // Colliders on the body's own object move along with it, so the code that follows moved
        // children leaves them out.
        state->onBodyObject = body && &collider.GetGameObject() == body->object;
        if (body) (collider.IsTrigger() ? body->triggers : body->children).push_back(state.get());
    }
    // Order counts as well as content, because a compound's child index is used as an index into
    // this list.
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i]->children != before[i]) bodies[i]->dirty = true;
    assignmentDirty = false;
}

void Simulation::ForgetTakenOut() {
    if (takenOut.empty()) return;
    // Sorting once makes each lookup a binary search. The pointers are only compared, never
    // followed, so it does not matter whether the colliders still exist.
    std::sort(takenOut.begin(), takenOut.end());
    const auto gone = [this](const Collider* c) { return std::binary_search(takenOut.begin(), takenOut.end(), c); };
    for (ContactList* list : {&current, &previous, &resting, &fallingAsleep})
        for (ContactPair& pair : list->pairs)
            if (gone(pair.a) || gone(pair.b)) pair.a = pair.b = nullptr;
    takenOut.clear();
}

// Order is kept while the gaps close: with slot 1 empty, the collider in slot 2 moves to slot 1
// and its number follows.
void Simulation::CloseColliderGaps() {
    if (!colliderGaps) return;
    std::erase(colliders, nullptr);
    for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->slot = i;
    colliderGaps = false;
}

// Brings Bullet up to date with the marked changes and costs one test when there are none. The
// stages must keep this order: assignments decide who owns a shape, bodies use the colliders'
// shapes, and joints use the bodies.
void Simulation::Flush() {
    if (!structureDirty) return;
    CloseColliderGaps();
    if (assignmentDirty) ResolveAssignments();
    for (auto& state : colliders) {
        if (!state->dirty) continue;
        state->trigger = state->collider->IsTrigger();
        if (state->body && !state->collider->IsTrigger()) {
            // A child that only took a new size keeps its shape; its body takes it in place.
            if (!state->object && ReshapeInPlace(*state, state->collider->GetTransform().LossyScale())) {
                state->dirty = false;
                state->body->reshape = true;
                continue;
            }
            // The collider may have stood alone until now, so its own object leaves the world. Its
            // shape is dropped too, and marking the body dirty makes the loop below replace the
            // shape the body still points at.
            if (state->inWorld) world->removeCollisionObject(state->object.get());
            state->inWorld = false;
            state->object.reset();
            state->body->dirty = true;
            state->dirty = false;  // the body builds its shape
            state->shape.reset();
        } else {
            RebuildCollider(*state);
        }
    }
    // A full rebuild places and fits all the body's shapes anyway, so the lighter ReshapeBody runs
    // only for bodies that are not dirty.
    for (auto& body : bodies) {
        if (body->dirty) RebuildBody(*body);
        else if (body->reshape) ReshapeBody(*body);
    }
    if (depthDirty) {
        SortBodiesByDepth();
        depthDirty = false;
    }
    for (auto& joint : joints)
        if (joint->dirty) RebuildJoint(*joint);
    // Room for every body, so that filling the list during a step need not allocate.
    writeBack.reserve(bodies.size());
    standalone.clear();
    for (auto& state : colliders)
        if (state->inWorld) standalone.push_back(state.get());
    // Cleared last because RebuildBody sets it again when a changed centre of mass dirties joints,
    // and the joint loop above has already dealt with those.
    structureDirty = false;
    // A body or collider may have changed under a resting pair.
    restingMayWake = true;
}

void Simulation::SortBodiesByDepth() {
    // Parents are written back before their children. Counted by depth, keeping the order
    // within a depth, into lists kept from one sort to the next.
    int shallowest = 0, deepest = 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const int depth = bodies[i]->depth = Depth(bodies[i]->rigidbody->GetTransform());
        shallowest = i == 0 ? depth : std::min(shallowest, depth);
        deepest = std::max(deepest, depth);
    }
    // All at one depth: already in order.
    nestedBodies = deepest > shallowest;
    if (!nestedBodies) return;
    // A counting sort: after the running sum, entry d is the first place for depth d. Depths 0, 1,
    // 0 give starts 0, 2, 3, so the bodies land at places 0, 2 and 1.
    depthStarts.assign(static_cast<size_t>(deepest) + 2, 0);
    for (auto& body : bodies) ++depthStarts[static_cast<size_t>(body->depth) + 1];
    for (size_t d = 1; d < depthStarts.size(); ++d) depthStarts[d] += depthStarts[d - 1];
    sortedBodies.resize(bodies.size());
    for (auto& body : bodies) {
        const size_t at = depthStarts[static_cast<size_t>(body->depth)]++;
        sortedBodies[at] = std::move(body);
    }
    // The moved-from list, now all nulls, is kept as the target for the next sort.
    bodies.swap(sortedBodies);
}

// ---------------------------------------------------------------------------------------------
// Shapes

namespace {

struct BoxDims {
    Vector3 half;
    float margin;
};

// Half extents include the margin. The margin is a fifth of the smallest half extent, between
// 0.0001 and 0.04, so a thin box is not swallowed by it: a smallest half of 0.5 gives 0.04, one of
// 0.1 gives 0.02.
BoxDims BoxDimsFor(const BoxCollider& box, const Vector3& scale) {
    const Vector3 half = AbsScale(Vector3::Scale(box.Size(), scale)) * 0.5f;
    const float smallest = std::min(half.x, std::min(half.y, half.z));
    return {half, std::min(0.04f, std::max(smallest * 0.2f, 1e-4f))};
}

// A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1, 2,
// 3) becomes 1.5. The scale has to be absolute already.
float SphereRadiusFor(const SphereCollider& sphere, const Vector3& scale) {
    const float s = std::max(scale.x, std::max(scale.y, scale.z));
    return std::max(std::fabs(sphere.Radius()) * s, 1e-4f);
}

struct CapsuleDims {
    int axis;
    float radius;
    float cylinder;
};

// Height counts the round caps, while Bullet wants only the straight part between them. Height 2
// with radius 0.5 gives a cylinder of 1; height 1 with radius 1 would give -1 and is held at 0,
// leaving a ball. The radius follows the larger scale across the axis.
CapsuleDims CapsuleDimsFor(const CapsuleCollider& capsule, const Vector3& scale) {
    const int axis = std::clamp(capsule.Direction(), 0, 2);
    const float along = scale[axis];
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::max(std::fabs(capsule.Radius()) * across, 1e-4f);
    return {axis, radius, std::max(std::fabs(capsule.Height()) * along - 2 * radius, 0.0f)};
}

}  // namespace

// Resizes the existing shape, so bodies, compounds and objects pointing at it stay valid. False
// means the caller has to build a new one: there is no shape, its kind no longer fits the
// collider, or it is a kind not handled here, such as a mesh.
bool Simulation::ReshapeInPlace(ColliderState& state, const Vector3& lossyScale) {
    if (!state.shape) return false;
    const Collider& collider = *state.collider;
    const Vector3 scale = AbsScale(lossyScale);
    switch (state.shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            auto* box = dynamic_cast<const BoxCollider*>(&collider);
            if (!box) return false;
            const BoxDims dims = BoxDimsFor(*box, scale);
            auto& shape = static_cast<btBoxShape&>(*state.shape);
            // The margin goes first: a box's setMargin adjusts the stored dimensions to keep its
            // outer size, which would disturb them if they were set before. Half 0.5 with margin
            // 0.04 is stored as 0.46.
            shape.setMargin(dims.margin);
            shape.setImplicitShapeDimensions(ToBt(dims.half) - btVector3(dims.margin, dims.margin, dims.margin));
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            auto* sphere = dynamic_cast<const SphereCollider*>(&collider);
            if (!sphere) return false;
            static_cast<btSphereShape&>(*state.shape).setUnscaledRadius(SphereRadiusFor(*sphere, scale));
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider);
            auto& shape = static_cast<btCapsuleShape&>(*state.shape);
            if (!capsule) return false;
            const CapsuleDims dims = CapsuleDimsFor(*capsule, scale);
            // The axis is fixed by the capsule's class, so a changed direction needs a new shape.
            // Nothing has been altered yet at this point.
            if (dims.axis != shape.getUpAxis()) return false;
            btVector3 implicit(dims.radius, dims.radius, dims.radius);
            // Bullet stores half the straight length along the axis and the radius in the other
            // two places.
            implicit[dims.axis] = 0.5f * dims.cylinder;
            shape.setImplicitShapeDimensions(implicit);
            // A capsule's margin is its radius; its own setter keeps the old one.
            shape.btConvexInternalShape::setMargin(dims.radius);
            break;
        }
        default: return false;
    }
    state.lastScale = lossyScale;
    return true;
}

// Makes a new shape from the collider's type and scale. Each path leaves some shape in place, an
// empty one if there is nothing to collide with, so callers can use it without a null check.
void Simulation::BuildShape(ColliderState& state, const Vector3& lossyScale) {
    const Collider& collider = *state.collider;
    const Vector3 scale = AbsScale(lossyScale);
    state.lastScale = lossyScale;
    state.isTriangleMesh = false;
    state.mesh.reset();
    state.meshArray.reset();
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const BoxDims dims = BoxDimsFor(*box, scale);
        auto shape = std::make_unique<btBoxShape>(ToBt(dims.half));
        shape->setMargin(dims.margin);
        state.shape = std::move(shape);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        state.shape = std::make_unique<btSphereShape>(SphereRadiusFor(*sphere, scale));
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const CapsuleDims dims = CapsuleDimsFor(*capsule, scale);
        if (dims.axis == 0) state.shape = std::make_unique<btCapsuleShapeX>(dims.radius, dims.cylinder);
        else if (dims.axis == 2) state.shape = std::make_unique<btCapsuleShapeZ>(dims.radius, dims.cylinder);
        else state.shape = std::make_unique<btCapsuleShape>(dims.radius, dims.cylinder);
    } else if (auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider)) {
        const auto& mesh = meshCollider->SharedMesh();
        if (!mesh || mesh->vertices.empty()) {
            state.shape = std::make_unique<btEmptyShape>();
            return;
        }
        state.mesh = mesh;
        // Triangles serve only static and kinematic colliders. The choice is made here alone, so
        // it takes effect only when the shape is built.
        const bool dynamicBody = state.body && !state.body->rigidbody->IsKinematic();
        if (meshCollider->Convex() || dynamicBody) {
            if (!meshCollider->Convex())
                Log::Warning("MeshCollider on '" + collider.GetGameObject().Name() +
                             "' moves with a dynamic body: it collides as its convex hull");
            state.shape = HullOf(*mesh, lossyScale);
            return;
        }
        // Scale is baked into a private copy of the vertices, sign included, so the mesh itself
        // can be shared by colliders of other sizes.
        state.meshVertices.clear();
        for (const Vector3& v : mesh->vertices) {
            const Vector3 scaled = Vector3::Scale(v, lossyScale);
            state.meshVertices.insert(state.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
        }
        state.meshIndices.clear();
        const int vertexCount = static_cast<int>(mesh->vertices.size());
        bool dropped = false;
        // One or two indices left over at the end are ignored: with 7 indices, triangles start at
        // 0 and 3. Writing i + 2 also avoids an unsigned underflow for an empty list.
        for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
            const int a = mesh->triangles[i], b = mesh->triangles[i + 1], c = mesh->triangles[i + 2];
            // Bullet reads vertices by these numbers without checking them, so a bad triangle is
            // left out here.
            if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
                dropped = true;
                continue;
            }
            state.meshIndices.insert(state.meshIndices.end(), {a, b, c});
        }
        if (dropped)
            Log::Error("MeshCollider on '" + collider.GetGameObject().Name() +
                       "' has triangles naming missing vertices; they are left out");
        if (state.meshIndices.empty()) {
            state.shape = std::make_unique<btEmptyShape>();
            return;
        }
        // Bullet keeps pointers into these lists instead of copying them. They must stay unchanged
        // for as long as the shape built on them is in use.
        state.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(state.meshIndices.size() / 3), state.meshIndices.data(), 3 * sizeof(int), vertexCount,
            state.meshVertices.data(), 3 * sizeof(btScalar));
        // The flag asks for a tree with quantised boxes, which take less memory but are a little
        // coarser than the triangles.
        state.shape = std::make_unique<btBvhTriangleMeshShape>(state.meshArray.get(), true);
        state.isTriangleMesh = true;
    } else {
        state.shape = std::make_unique<btEmptyShape>();
    }
}

// Builds or updates the object of a collider that stands alone. One attached to a body is
// kinematic, since it follows that body; without a body it is static. Triggers report contacts but
// push nothing.
void Simulation::RebuildCollider(ColliderState& state) {
    const Vector3 scale = state.collider->GetTransform().LossyScale();
    int flags = state.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (state.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A new size keeps the object and its pairs: only its box in the broadphase moves.
    const bool inPlace = state.inWorld && state.object->getCollisionFlags() == flags && ReshapeInPlace(state, scale);
    if (!inPlace) {
        if (state.inWorld) world->removeCollisionObject(state.object.get());
        state.inWorld = false;
        // The object still points at the old shape here, which is why it leaves the world first
        // and is given the new shape below.
        BuildShape(state, scale);
    }
    if (!state.object) state.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *state.object;
    if (!inPlace) object.setCollisionShape(state.shape.get());
    object.setUserPointer(&state.tag);
    object.setCollisionFlags(flags);
    const PhysicMaterial& material = state.collider->Material();
    state.heldMaterial = state.collider->SharedMaterial();
    state.tag.sole = &state;
    state.tag.material = &material;
    object.setFriction(material.dynamicFriction);
    object.setRestitution(material.bounciness);
    Vector3 position;
    Quaternion rotation;
    ShapePose(*state.collider, position, rotation);
    object.setWorldTransform(ToBt(position, rotation));
    state.lastPosition = position;
    state.lastRotation = rotation;
    state.dirty = false;
    if (inPlace) {
        // A static object is not active, so Bullet would not refresh its box on its own.
        world->updateSingleAabb(&object);
        return;
    }
    world->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Solid static shapes rest like Bullet's own static bodies; moving ones and triggers stay awake.
    if (state.body || state.collider->IsTrigger()) object.forceActivationState(DISABLE_DEACTIVATION);
    else object.forceActivationState(ISLAND_SLEEPING);
    state.inWorld = true;
    state.dirty = false;
}

// Builds the body anew from its Rigidbody, transform and children. It is out of the world while
// shape, mass and flags change, and goes back in with fresh pairs. The Bullet body object is
// reused if there is one.
void Simulation::RebuildBody(BodyState& state) {
    Rigidbody& rigidbody = *state.rigidbody;
    const Transform& transform = rigidbody.GetTransform();
    TakeOut(state);

    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    state.lastScale = transform.LossyScale();
    // Scaled but not turned: FrameFor applies the rotation.
    const Vector3 comOffset = Vector3::Scale(state.lastScale, rigidbody._centerOfMass);
    if (!(comOffset == state.comOffset)) {
        // Joint frames are relative to the centre of mass: rebuild them with it.
        for (auto& joint : joints)
            if (joint->a == &state || joint->b == &state) joint->dirty = true;
        // Flush reaches the joints after the bodies, but this can also run from SyncPoses, which
        // checks the flag and flushes again.
        structureDirty = true;
    }
    state.comOffset = comOffset;
    const btTransform frame = state.FrameFor(position, rotation);
    const btTransform toLocal = frame.inverse();

    for (ColliderState* child : state.children) {
        if (!child->shape) BuildShape(*child, child->collider->GetTransform().LossyScale());
        Vector3 p;
        Quaternion q;
        ShapePose(*child->collider, p, q);
        // Child poses are kept relative to the centre of mass frame, as Bullet's compound expects,
        // and not to the transform.
        child->local = toLocal * ToBt(p, q);
        child->lastPosition = p;
        child->lastRotation = q;
    }

    btCollisionShape* shape = &emptyShape;
    // The Bullet body points at the old compound until it gets its new shape below, so the old one
    // is held until the function ends.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(state.compound);
    if (state.children.size() == 1 && IsIdentity(state.children[0]->local)) {
        shape = state.children[0]->shape.get();
    } else if (!state.children.empty()) {
        // Only with more than four children is a tree over them worth its upkeep.
        state.compound =
            std::make_unique<btCompoundShape>(state.children.size() > 4, static_cast<int>(state.children.size()));
        for (ColliderState* child : state.children) state.compound->addChildShape(child->local, child->shape.get());
        shape = state.compound.get();
    }

    const bool kinematic = rigidbody._isKinematic;
    // Bullet takes mass zero to mean immovable, so a dynamic body is kept just above it.
    const float mass = kinematic ? 0.0f : std::max(rigidbody._mass, 1e-7f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (rigidbody._hasInertiaOverride) inertia = ToBt(rigidbody._inertiaOverride);
        else if (state.children.empty()) inertia = btVector3(1, 1, 1) * (mass / 6.0f);
        else shape->calculateLocalInertia(mass, inertia);
    }
    if (!state.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = frame;
        state.body = std::make_unique<btRigidBody>(info);
        // Bullet reads the pose through the motion state at once, and BodyMotion gets it from
        // state.body, so the body has to be stored there first.
        state.body->setMotionState(&state.motion);
    } else {
        state.body->setCollisionShape(shape);
        state.body->setMassProps(mass, inertia);
        state.body->setWorldTransform(frame);
        // Bullet derives a kinematic body's velocity from the difference between these two
        // transforms; setting both keeps a rebuild from looking like a sweep.
        state.body->setInterpolationWorldTransform(frame);
    }
    btRigidBody& body = *state.body;
    body.setUserPointer(&state.tag);
    // Drag is applied in AfterStep, so Bullet's own damping is off.
    body.setDamping(0, 0);
    // Each body has its own gravity, depending on its settings; the flag keeps the world from
    // overwriting it when the body is added.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    ApplyBodyMaterial(state);
    // The threshold is energy per unit of mass, v²/2, while Bullet wants a speed: 0.005 gives
    // √0.01 = 0.1. The same number serves for turning.
    const float sleepSpeed = std::sqrt(2.0f * std::max(rigidbody._sleepThreshold, 0.0f));
    body.setSleepingThresholds(sleepSpeed, sleepSpeed);
    state.body->updateInertiaTensor();
    // A kinematic body without colliders can touch nothing, so it is kept out of Bullet's world.
    state.inBroadphase = !(kinematic && state.children.empty());
    if (state.inBroadphase) world->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body.setGravity(rigidbody._useGravity && !kinematic ? ToBt(settings.gravity) : btVector3(0, 0, 0));
    ApplyConstraints(state);
    if (kinematic || rigidbody._sleepThreshold <= 0) body.forceActivationState(DISABLE_DEACTIVATION);
    else body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
    state.lastPosition = position;
    state.lastRotation = rotation;
    state.inWorld = true;
    state.dirty = false;
}

// One friction and bounce serve the whole body, taken from its first collider. `sole` is set only
// when that collider's shape is the body's shape; under a compound, the child index has to tell
// which one was hit.
void Simulation::ApplyBodyMaterial(BodyState& state) {
    const PhysicMaterial& material =
        state.children.empty() ? settings.defaultMaterial : state.children[0]->collider->Material();
    state.heldMaterial = state.children.empty() ? nullptr : state.children[0]->collider->SharedMaterial();
    state.tag.sole = state.compound || state.children.empty() ? nullptr : state.children[0];
    state.tag.material = state.children.empty() ? nullptr : &material;
    state.body->setFriction(material.dynamicFriction);
    state.body->setRestitution(material.bounciness);
}

// Fits the body to new child sizes or places while it stays in the world, keeping its pairs. As
// soon as one condition fails, it falls back on RebuildBody.
void Simulation::ReshapeBody(BodyState& state) {
    state.reshape = false;
    Rigidbody& rigidbody = *state.rigidbody;
    const Transform& transform = rigidbody.GetTransform();
    // A changed centre of mass would shift the frame that joints and child poses are measured
    // from, which only a full rebuild handles.
    bool inPlace = state.inWorld && state.body &&
                   Vector3::Scale(transform.LossyScale(), rigidbody._centerOfMass) == state.comOffset;
    for (ColliderState* child : state.children) {
        const Vector3 scale = child->collider->GetTransform().LossyScale();
        if (scale == child->lastScale) continue;
        // Shapes that cannot take a new size in place are built again at it.
        if (!inPlace || !ReshapeInPlace(*child, scale)) {
            // RebuildBody builds only the shapes it finds empty, so dropping this one is what gets
            // it made at the new scale.
            child->shape.reset();
            inPlace = false;
        }
    }
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const btTransform frame = state.FrameFor(position, rotation);
    const btTransform toLocal = frame.inverse();
    for (ColliderState* child : state.children) {
        if (!inPlace) break;
        ShapePose(*child->collider, child->lastPosition, child->lastRotation);
        child->local = toLocal * ToBt(child->lastPosition, child->lastRotation);
    }
    if (inPlace && state.compound) {
        // Each update leaves the compound's outer box alone, and it is recomputed once after the
        // loop.
        for (size_t i = 0; i < state.children.size(); ++i)
            state.compound->updateChildTransform(static_cast<int>(i), state.children[i]->local, false);
        state.compound->recalculateLocalAabb();
    } else if (inPlace && !state.children.empty()) {
        // One shape without a compound stays so only while it sits on the body's frame.
        inPlace = state.children.size() == 1 && IsIdentity(state.children[0]->local);
    }
    if (!inPlace) {
        RebuildBody(state);
        return;
    }
    btRigidBody& body = *state.body;
    // Inertia depends on size, so it is computed again unless the Rigidbody sets its own.
    if (!rigidbody._isKinematic && !rigidbody._hasInertiaOverride && !state.children.empty()) {
        const float mass = std::max(rigidbody._mass, 1e-7f);
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
    }
    ApplyBodyMaterial(state);
    body.setWorldTransform(frame);
    body.setInterpolationWorldTransform(frame);
    if (state.inBroadphase) world->updateSingleAabb(&body);
    // A new size can lift a sleeping body off its support or push it into a neighbour, so it is
    // woken. Bodies barred from sleeping keep that state.
    if (body.getActivationState() != DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
    state.lastPosition = position;
    state.lastRotation = rotation;
    state.lastScale = transform.LossyScale();
}

// Turns the flags into a factor of 0 or 1 for each world axis, which Bullet applies to later
// changes. Present velocity is multiplied too: with FreezePositionY, (2, 3, 4) becomes (2, 0, 4)
// at once.
void Simulation::ApplyConstraints(BodyState& state) {
    const int c = static_cast<int>(state.rigidbody->_constraints);
    auto free = [c](RigidbodyConstraints flag) { return (c & static_cast<int>(flag)) ? 0.0f : 1.0f; };
    const btVector3 linear(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                           free(RigidbodyConstraints::FreezePositionZ));
    const btVector3 angular(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                            free(RigidbodyConstraints::FreezeRotationZ));
    btRigidBody& body = *state.body;
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
}

void Simulation::ApplyGravity(BodyState& state) {
    const Rigidbody& rigidbody = *state.rigidbody;
    state.body->setGravity(rigidbody._useGravity && !rigidbody._isKinematic ? ToBt(settings.gravity)
                                                                            : btVector3(0, 0, 0));
}

// Bodies are flagged to ignore the world's gravity, so each is given the new value itself. Waking
// them matters, as a sleeping body would not notice the change.
void Simulation::SetGravity() {
    world->setGravity(ToBt(settings.gravity));
    for (auto& body : bodies)
        if (body->body) {
            ApplyGravity(*body);
            body->body->activate();
        }
}

// ---------------------------------------------------------------------------------------------
// Moved transforms

void Simulation::SyncPoses() {
    // Flushing first gives each state its Bullet objects before moved transforms are matched to
    // them.
    Flush();
    // Only what the game moved: the bodies and colliders on the moved transforms' objects.
    movedTransforms.Take(movedNow);
    for (Transform* transform : movedNow) NoteMoved(*transform);
    // Child colliders wait until the moved bodies are in place, since their poses are measured
    // against the body's pose. The childMoved mark keeps a body with several moved children to one
    // entry.
    for (BodyState* body : movedChildren) {
        body->childMoved = false;
        MoveChildColliders(*body);
    }
    movedChildren.clear();
    for (auto& state : bodies) NoteAwake(*state);
    // A reshape above may have rebuilt a body and dirtied its joints. Standalone colliders come
    // after this flush, which may itself rebuild some of them.
    if (structureDirty) Flush();
    for (ColliderState* state : movedColliders) MoveColliderToTransform(*state);
    movedColliders.clear();
}

void Simulation::NoteMoved(Transform& transform) {
    for (auto& component : transform.GetGameObject().Components()) {
        if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get())) {
            if (rigidbody->_state) MoveBodyToTransform(*rigidbody->_state);
        } else if (auto* collider = dynamic_cast<Collider*>(component.get())) {
            ColliderState* state = collider->_state;
            if (!state) continue;
            // An object of its own means the collider moves by itself. Otherwise its shape is part
            // of a body, and only a collider on a child object can shift against that body.
            if (state->object) {
                movedColliders.push_back(state);
            } else if (state->body && !state->onBodyObject && !state->body->childMoved) {
                state->body->childMoved = true;
                movedChildren.push_back(state->body);
            }
        }
    }
}

// Carries a move made by the game into Bullet. A changed scale goes through ReshapeBody, which
// also places the body, so nothing is left to do here after it.
void Simulation::MoveBodyToTransform(BodyState& state) {
    Transform& transform = state.GetTransform();
    if (!transform.HasChanged()) return;
    const Vector3 scale = transform.LossyScale();
    if (!(scale == state.lastScale)) {
        ReshapeBody(state);
        return;
    }
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    if (SamePose(position, rotation, state.lastPosition, state.lastRotation)) return;
    const btTransform frame = state.FrameFor(position, rotation);
    btRigidBody& body = *state.body;
    body.setWorldTransform(frame);
    // A kinematic body sweeps from its last pose, so it pushes what lies in its way.
    if (!state.rigidbody->_isKinematic) body.setInterpolationWorldTransform(frame);
    body.activate();
    // Done by hand so that the box is right before the step, and for bodies Bullet would not
    // refresh itself.
    if (state.inBroadphase) world->updateSingleAabb(&body);
    state.lastPosition = position;
    state.lastRotation = rotation;
}

void Simulation::MoveChildColliders(BodyState& state) {
    bool moved = false;
    for (ColliderState* child : state.children) {
        if (child->onBodyObject) continue;
        const Transform& t = child->collider->GetTransform();
        if (!t.HasChanged()) continue;
        Vector3 p;
        Quaternion q;
        ShapePose(*child->collider, p, q);
        const btTransform local = state.body->getWorldTransform().inverse() * ToBt(p, q);
        // Differences below about 0.00001 units or radians are taken as rounding, so a child
        // carried along by its body does not cause a reshape.
        if ((local.getOrigin() - child->local.getOrigin()).length2() < 1e-10f &&
            local.getRotation().angleShortestPath(child->local.getRotation()) < 1e-5f)
            continue;
        child->local = local;
        moved = true;
    }
    // ReshapeBody measures all local poses again, so what matters here is that at least one child
    // moved.
    if (moved) ReshapeBody(state);
}

void Simulation::MoveColliderToTransform(ColliderState& state) {
    if (!state.inWorld) return;
    const Transform& transform = state.collider->GetGameObject().GetTransform();
    // A trigger attached to a body skips this test: AfterStep clears the changed mark on the
    // body's transform, yet the trigger must follow that move.
    if (!state.body && !transform.HasChanged()) return;
    const Vector3 scale = transform.LossyScale();
    if (!(scale == state.lastScale)) {
        RebuildCollider(state);
        return;
    }
    Vector3 position;
    Quaternion rotation;
    ShapePose(*state.collider, position, rotation);
    if (SamePose(position, rotation, state.lastPosition, state.lastRotation)) return;
    state.object->setWorldTransform(ToBt(position, rotation));
    world->updateSingleAabb(state.object.get());
    state.lastPosition = position;
    state.lastRotation = rotation;
}

// ---------------------------------------------------------------------------------------------
// The step

void Simulation::ApplyPendingForces(BodyState& state, float step) {
    state.hasPending = false;
    Rigidbody& rb = *state.rigidbody;
    btRigidBody& body = *state.body;
    if (rb._hasMovePosition || rb._hasMoveRotation) {
        Vector3 position;
        Quaternion rotation;
        // Starting from the present pose lets a move of position alone keep the rotation, and the
        // other way round.
        state.PoseOf(body.getWorldTransform(), position, rotation);
        if (rb._hasMovePosition) position = rb._movePosition;
        if (rb._hasMoveRotation) rotation = rb._moveRotation.Normalized();
        const btTransform frame = state.FrameFor(position, rotation);
        body.setWorldTransform(frame);
        // A dynamic body is placed there without a sweep. For a kinematic one the old transform
        // stays, and Bullet reads the distance as its velocity.
        if (!rb._isKinematic) body.setInterpolationWorldTransform(frame);
        body.activate();
        if (state.inBroadphase) world->updateSingleAabb(&body);
        // A kinematic body keeps the move until its pose is written back after the step.
        if (!rb._isKinematic) rb._hasMovePosition = rb._hasMoveRotation = false;
    }
    if (!rb._pushed) return;
    if (!rb._isKinematic) {
        // Only the force depends on step and mass: force 10 on mass 2 over 0.02 s adds 0.1. The
        // velocity change is added as it is. The factor drops frozen axes.
        const btVector3 dv = ToBt(rb._force) * (step * body.getInvMass()) + ToBt(rb._velocityChange);
        body.setLinearVelocity(body.getLinearVelocity() + dv * body.getLinearFactor());
        // Torque times step has the unit of an angular impulse, so the two are summed before the
        // world inertia is applied.
        const btVector3 dw = body.getInvInertiaTensorWorld() * (ToBt(rb._torque) * step + ToBt(rb._angularImpulse)) +
                             ToBt(rb._angularVelocityChange);
        body.setAngularVelocity(body.getAngularVelocity() + dw * body.getAngularFactor());
        body.activate();
    }
    // Kinematic bodies get here too, so forces put on them are dropped and do not pile up until
    // they turn dynamic.
    rb._force = rb._torque = rb._velocityChange = rb._angularImpulse = rb._angularVelocityChange = Vector3();
    rb._pushed = false;
}

// Advances the world by one step. Removed colliders are cleared before the contact lists are used,
// and transforms are synced before forces so that both act on the present pose.
void Simulation::Step(float step) {
    ForgetTakenOut();
    SyncPoses();
    // The motion states were given this list in Add, so it has to be empty before Bullet runs.
    writeBack.clear();
    // Who is awake was noted while syncing; forces, moves and joints may wake more.
    for (BodyState* state : pending) {
        ApplyPendingForces(*state, step);
        NoteAwake(*state);
        const Rigidbody& rb = *state->rigidbody;
        // Bullet does not report kinematic bodies through their motion states, so those with a
        // requested move are listed here.
        if (state->body->isKinematicObject() && (rb._hasMovePosition || rb._hasMoveRotation))
            writeBack.push_back(state);
    }
    pending.clear();
    for (auto& joint : joints) {
        ApplyJointForces(*joint, step);
        for (BodyState* side : {joint->a, joint->b})
            if (side) NoteAwake(*side);
    }
    dispatcher->ForgetExamined();
    // Zero substeps makes Bullet take exactly one step of the given length, without splitting or
    // interpolating it.
    world->stepSimulation(step, 0, step);
    ProjectJoints();
    // Comes after ProjectJoints, so the poses written to the transforms are those the joints
    // leave.
    AfterStep(step);
    CheckBreaks();
    CollectPairs();
    WakeRestingPairs();
}

// Only the change from asleep to awake raises the flag; a body that stays awake does not raise it
// again. Needs a built body, so it runs after Flush.
void Simulation::NoteAwake(BodyState& state) {
    const bool awake = state.body->isActive();
    if (awake && !state.awakeAtStep) restingMayWake = true;
    state.awakeAtStep = awake;
}

namespace {

/// The body's new pose to its transform. The body already holds it, so the move is not reported,
/// unless the body carries triggers of its own, which follow it as their own objects.
void WriteBack(BodyState& state) {
    Transform& transform = state.GetTransform();
    if (state.triggers.empty()) transform.SetPositionAndRotationUnreported(state.lastPosition, state.lastRotation);
    else transform.SetPositionAndRotation(state.lastPosition, state.lastRotation);
}

}  // namespace

void Simulation::AfterStep(float step) {
    // Bodies of one depth never hold one another, so only the depth order matters.
    if (nestedBodies)
        std::sort(writeBack.begin(), writeBack.end(),
                  [](const BodyState* a, const BodyState* b) { return a->depth < b->depth; });
    for (BodyState* state : writeBack) {
        btRigidBody& body = *state->body;
        if (body.isKinematicObject()) {
            Rigidbody& rb = *state->rigidbody;
            // The move flags were left set by ApplyPendingForces for this test, and are cleared
            // once the pose is written.
            if (rb._hasMovePosition || rb._hasMoveRotation) {
                state->PoseOf(body.getWorldTransform(), state->lastPosition, state->lastRotation);
                WriteBack(*state);
            }
            rb._hasMovePosition = rb._hasMoveRotation = false;
            continue;
        }
        Rigidbody& rb = *state->rigidbody;
        Transform& transform = state->GetTransform();
        // Dividing never turns the velocity around, however large the drag: speed 10 with drag 1
        // and a step of 0.02 becomes about 9.8.
        btVector3 v = body.getLinearVelocity() / (1.0f + rb._drag * step);
        btVector3 w = body.getAngularVelocity() / (1.0f + rb._angularDrag * step);
        const float maxSpeed = std::max(rb._maxAngularVelocity, 0.0f);
        // Scaling the whole vector keeps the turning axis: 10 rad/s against a limit of 7 is
        // multiplied by 0.7. A negative limit counts as 0.
        if (w.length2() > maxSpeed * maxSpeed) w *= maxSpeed / w.length();
        body.setLinearVelocity(v * body.getLinearFactor());
        body.setAngularVelocity(w * body.getAngularFactor());
        state->PoseOf(body.getWorldTransform(), state->lastPosition, state->lastRotation);
        WriteBack(*state);
        // Without this the next sync would take the simulation's own move for one made by the
        // game.
        transform.SetHasChanged(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Contacts

bool Simulation::MayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
    auto* tagA = static_cast<const ObjectTag*>(a.getUserPointer());
    auto* tagB = static_cast<const ObjectTag*>(b.getUserPointer());
    if (!tagA || !tagB) return true;  // query objects
    // Two objects without a body are both static, so they never need a pair, even if one is a
    // trigger.
    if (!tagA->body && !tagB->body) return false;
    // A body does not meet its own triggers or parts.
    if (tagA->body == tagB->body) return false;
    const bool triggerA = tagA->collider && tagA->collider->collider->IsTrigger();
    const bool triggerB = tagB->collider && tagB->collider->collider->IsTrigger();
    if (!triggerA && !triggerB) {
        // A body's own object is dynamic unless Bullet was told it is kinematic.
        auto dynamic = [](const ObjectTag* tag, const btCollisionObject& object) {
            return tag->body && !tag->collider && !object.isStaticOrKinematicObject();
        };
        // Solid pairs need at least one dynamic side, as nothing could react otherwise. Triggers
        // are exempt, so a kinematic body can still enter one.
        if (!dynamic(tagA, a) && !dynamic(tagB, b)) return false;
    }
    auto layer = [](const ObjectTag* tag) {
        // A body's own object goes by the layer of the Rigidbody's object, not by those of its
        // child colliders.
        return tag->collider ? tag->collider->collider->GetGameObject().Layer() : tag->body->object->Layer();
    };
    return !settings.GetIgnoreLayerCollision(layer(tagA), layer(tagB));
}

ColliderState* Simulation::ColliderOf(const btCollisionObject& object, int childIndex) const {
    auto* tag = static_cast<const ObjectTag*>(object.getUserPointer());
    if (!tag) return nullptr;
    // Standalone objects and bodies with a single direct shape are answered here, without looking
    // at the index.
    if (tag->sole) return tag->sole;
    if (tag->collider) return tag->collider;
    const BodyState* body = tag->body;
    if (body->children.empty()) return nullptr;
    if (!body->compound) return body->children[0];
    if (childIndex >= 0 && childIndex < static_cast<int>(body->children.size())) return body->children[childIndex];
    // An index that fits no child, such as -1, falls back on the first one.
    return body->children[0];
}

ColliderState* Simulation::ColliderOfRayHit(const btCollisionObject& object,
                                            const btCollisionWorld::LocalShapeInfo* info) const {
    auto* tag = static_cast<const ObjectTag*>(object.getUserPointer());
    // Without a compound there is no child to pick, so the plain lookup is enough.
    if (!tag || tag->collider || !tag->body->compound) return ColliderOf(object, -1);
    // Convex children report their child index; a triangle mesh child reports its triangle.
    if (info && info->m_shapePart == -1) return ColliderOf(object, info->m_triangleIndex);
    // A triangle number says nothing about the child, so the child is looked up by its kind.
    for (ColliderState* child : tag->body->children)
        if (child->isTriangleMesh) return child;
    // Reached when no child is a triangle mesh, for instance when a hit carries no shape info; the
    // first child then answers.
    return ColliderOf(object, 0);
}

}  // namespace engine::physics_detail
