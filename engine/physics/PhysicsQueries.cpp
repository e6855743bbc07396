// The queries of PhysicsWorld: rays, lines and overlaps against the current scene.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/InsertionSort.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/Simulation.h"

namespace engine {

using physics_detail::ColliderState;
using physics_detail::FromBt;
using physics_detail::ObjectTag;
using physics_detail::Simulation;
using physics_detail::ToBt;

namespace {

// The layer number becomes one bit of the mask: layer 3 gives 1 << 3 = 8, so a mask of 8 lets in
// that layer alone, and ~0 lets in every layer. The trigger rule is checked first, so an ignored
// trigger stays out whatever the mask says.
bool Accepts(const Collider& collider, int layerMask, QueryTriggers triggers) {
    if (collider.IsTrigger() && triggers == QueryTriggers::Ignore) return false;
    return (layerMask & (1 << collider.GetGameObject().Layer())) != 0;
}

/// A ray long enough to cross everything in the world, but no longer (precision).
float ReachFor(Simulation& sim, const Vector3& origin, float maxDistance) {
    btVector3 lo, hi;
    // The broadphase's bounds stand for the whole world, so poses have to be synced before this is
    // called.
    sim.broadphase->getBroadphaseAabb(lo, hi);
    const Vector3 center = FromBt((lo + hi) * 0.5f);
    // Distance to the middle of the bounds, plus half their diagonal, plus one unit of slack.
    // Bounds from (-2, -3, -6) to (2, 3, 6) have a diagonal of 14, so an origin 20 away from the
    // middle gets 20 + 7 + 1 = 28. An infinite maxDistance becomes 28, while one of 5 stays 5.
    const float reach = (center - origin).Magnitude() + FromBt(hi - lo).Magnitude() * 0.5f + 1.0f;
    return std::min(maxDistance, reach);
}

/// Texture coordinates at a point of a triangle of a mesh collider, from its barycentric weights.
void FillTextureCoords(const ColliderState& state, const btTransform& shapeToWorld, int triangle, RaycastHit& hit) {
    const CollisionMesh* mesh = state.mesh.get();
    // On each early return the hit keeps the zero texture coordinates it was built with.
    if (!mesh || !state.isTriangleMesh || triangle < 0) return;
    // Three indices per triangle in one flat list: triangle 2 uses entries 6, 7 and 8.
    const size_t base = static_cast<size_t>(triangle) * 3;
    if (base + 2 >= state.meshIndices.size()) return;
    const int index[3] = {state.meshIndices[base], state.meshIndices[base + 1], state.meshIndices[base + 2]};
    auto vertex = [&](int i) {
        // Vertices are flat too, three floats each, so vertex 4 starts at entry 12.
        const size_t at = static_cast<size_t>(index[i]) * 3;
        return btVector3(state.meshVertices[at], state.meshVertices[at + 1], state.meshVertices[at + 2]);
    };
    // The vertices are in the shape's own space, so the world point is taken back there before
    // they are compared.
    const btVector3 p = shapeToWorld.inverse() * ToBt(hit.point);
    const btVector3 a = vertex(0), b = vertex(1), c = vertex(2);
    const btVector3 v0 = b - a, v1 = c - a, v2 = p - a;
    // Solves p = a + w1 * (b - a) + w2 * (c - a) through dot products. With a = (0, 0, 0), b = (4,
    // 0, 0), c = (0, 2, 0) and p = (1, 1, 0), the denominator is 16 * 4 - 0 = 64, w1 = 4 * 4 / 64
    // = 0.25, w2 = 16 * 2 / 64 = 0.5 and w0 = 0.25.
    const float d00 = v0.dot(v0), d01 = v0.dot(v1), d11 = v1.dot(v1), d20 = v2.dot(v0), d21 = v2.dot(v1);
    const float denominator = d00 * d11 - d01 * d01;
    // A triangle squashed to a line or a point has no unique weights, and dividing by its
    // near-zero denominator would blow up.
    if (std::fabs(denominator) < 1e-20f) return;
    const float w1 = (d11 * d20 - d01 * d21) / denominator;
    const float w2 = (d00 * d21 - d01 * d20) / denominator;
    const float w0 = 1.0f - w1 - w2;
    auto blend = [&](const std::vector<Vector2>& uv) {
        const size_t n = uv.size();
        // A mesh with no coordinates in this channel, or too few for one of the corners, yields
        // zero instead of a read past the end.
        for (int i : index)
            if (static_cast<size_t>(i) >= n) return Vector2();
        return uv[static_cast<size_t>(index[0])] * w0 + uv[static_cast<size_t>(index[1])] * w1 +
               uv[static_cast<size_t>(index[2])] * w2;
    };
    hit.textureCoord = blend(mesh->uv);
    hit.textureCoord2 = blend(mesh->uv2);
}

/// Gathers hits per collider (its nearest), filtered by layer and trigger rule.
struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(Simulation& simulation, const btVector3& rayFrom, const btVector3& rayTo, int layerMask,
                 QueryTriggers triggerRule, bool keepAll, std::vector<RaycastHit>& found)
        : sim(simulation), from(rayFrom), to(rayTo), mask(layerMask), triggers(triggerRule), all(keepAll), hits(found) {
    }

    // Bullet calls this for each hit it finds during rayTest and goes on with the returned
    // fraction as its limit. Returning m_closestHitFraction unchanged therefore leaves the rest of
    // the search as it was.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderState* state = sim.ColliderOfRayHit(*result.m_collisionObject, result.m_localShapeInfo);
        // A rejected collider must not shorten the ray, or an ignored trigger would hide what lies
        // behind it.
        if (!state || !Accepts(*state->collider, mask, triggers)) return m_closestHitFraction;
        RaycastHit hit;
        const float length = (to - from).length();
        // The fraction runs from 0 at `from` to 1 at `to`: 0.25 on a ray of length 28 is a
        // distance of 7.
        hit.distance = result.m_hitFraction * length;
        hit.point = FromBt(from.lerp(to, result.m_hitFraction));
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hit.normal = FromBt(normal.normalized());
        hit.collider = state->collider;
        hit.rigidbody = state->body ? state->body->rigidbody : nullptr;
        if (state->isTriangleMesh && result.m_localShapeInfo) {
            hit.triangleIndex = result.m_localShapeInfo->m_triangleIndex;
            // A collider with a collision object of its own uses that object's pose. Otherwise it
            // is part of the hit object, and its local offset is applied on top of that object's
            // pose.
            const btTransform shapeToWorld = state->object
                                                 ? state->object->getWorldTransform()
                                                 : result.m_collisionObject->getWorldTransform() * state->local;
            FillTextureCoords(*state, shapeToWorld, hit.triangleIndex, hit);
        }
        m_collisionObject = result.m_collisionObject;
        if (!all) {
            // Lowering the limit makes Bullet drop anything farther, so a later report is a nearer
            // one and can replace hits[0] without a comparison.
            m_closestHitFraction = result.m_hitFraction;
            if (hits.empty()) hits.push_back(hit);
            else hits[0] = hit;
            return m_closestHitFraction;
        }
        // The limit is left alone when all hits are kept, so one collider may report several
        // times, as a mesh does for several triangles. Hits at 7 and then 5 leave one entry at 5,
        // in the slot of the first.
        for (RaycastHit& existing : hits)
            if (existing.collider == hit.collider) {
                if (hit.distance < existing.distance) existing = hit;
                return m_closestHitFraction;
            }
        hits.push_back(hit);
        return m_closestHitFraction;
    }

    Simulation& sim;
    btVector3 from, to;
    int mask;
    QueryTriggers triggers;
    bool all;
    // The caller's vector, written in place; it has to outlive the collector.
    std::vector<RaycastHit>& hits;
};

/// Every collider whose shape meets the probe's, each once, in the broadphase's order.
class OverlapCollector final : public btBroadphaseAabbCallback, public physics_detail::OverlapSink {
public:
    OverlapCollector(Simulation& simulation, const btCollisionShape& probeShape, const btTransform& probePose,
                     int layerMask, QueryTriggers triggerRule, std::vector<Collider*>& found)
        : _sim(simulation), _shape(probeShape), _pose(probePose), _mask(layerMask), _triggers(triggerRule),
          _out(found) {}

    // The coarse pass: the broadphase hands `process` the objects whose boxes meet the probe's
    // box, and the exact shape test follows there.
    void Run() {
        btVector3 lo, hi;
        _shape.getAabb(_pose, lo, hi);
        _sim.broadphase->aabbTest(lo, hi, *this);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object || !object->getUserPointer()) return true;
        // Has to be set before FindOverlaps, because Found receives only a child number and needs
        // the object to look up the collider.
        _object = object;
        physics_detail::FindOverlaps(_shape, _pose, *object->getCollisionShape(), object->getWorldTransform(), *this);
        return true;
    }

    void Found(int, int child) override {
        ColliderState* state = _sim.ColliderOf(*_object, child);
        if (!state || !Accepts(*state->collider, _mask, _triggers)) return;
        // Several children or contacts can lead to the same collider. The linear search keeps each
        // one once without disturbing the order found.
        if (std::find(_out.begin(), _out.end(), state->collider) == _out.end()) _out.push_back(state->collider);
    }

private:
    Simulation& _sim;
    const btCollisionShape& _shape;
    btTransform _pose;
    int _mask;
    QueryTriggers _triggers;
    std::vector<Collider*>& _out;
    const btCollisionObject* _object = nullptr;
};

}  // namespace

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                             QueryTriggers triggers, std::vector<RaycastHit>& hits) {
    // Cleared ahead of the early return, so a rejected query leaves no hits from an earlier one.
    hits.clear();
    const Vector3 unit = direction.Normalized();
    // Written as !(maxDistance > 0) so that NaN is turned away along with zero and negative
    // distances. Testing _sim here also keeps a query from creating a simulation in a world
    // without physics.
    if (unit == Vector3() || !(maxDistance > 0) || !_sim) return 0;
    Simulation& sim = Sim();
    // Goes before ReachFor, which measures the broadphase's bounds, and before the ray test, which
    // must see moved transforms.
    sim.SyncPoses();
    const float reach = ReachFor(sim, origin, maxDistance);
    // The unit direction makes hit distances world units, however long the caller's vector was.
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * reach);
    RayCollector collector(sim, from, to, layerMask, triggers, true, hits);
    sim.world->rayTest(from, to, collector);
    // Stable without a borrowed buffer: a steering ray cast every frame allocates nothing.
    InsertionSort(hits.begin(), hits.end(),
                  [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(hits.size());
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggers triggers, RaycastHit& hit) {
    // Same steps as RaycastAll, but the collector keeps the nearest hit only. `hit` is written on
    // success and left untouched otherwise.
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3() || !(maxDistance > 0) || !_sim) return false;
    Simulation& sim = Sim();
    sim.SyncPoses();
    const float reach = ReachFor(sim, origin, maxDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * reach);
    // Keeps its capacity from call to call, so repeated rays on one thread do not allocate; it is
    // cleared because it still holds the last call's hit.
    thread_local std::vector<RaycastHit> nearest;
    nearest.clear();
    RayCollector collector(sim, from, to, layerMask, triggers, false, nearest);
    sim.world->rayTest(from, to, collector);
    if (nearest.empty()) return false;
    hit = nearest[0];
    return true;
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask, QueryTriggers triggers,
                                 std::vector<Collider*>& out) {
    out.clear();
    // A radius of zero is accepted and acts as a point probe through the minimum below.
    if (!_sim || radius < 0) return;
    Simulation& sim = Sim();
    sim.SyncPoses();
    btSphereShape shape(std::max(radius, 1e-5f));
    OverlapCollector(sim, shape, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, triggers, out)
        .Run();
}

void PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                              int layerMask, QueryTriggers triggers, std::vector<Collider*>& out) {
    out.clear();
    if (!_sim) return;
    Simulation& sim = Sim();
    sim.SyncPoses();
    // Negative extents count by their size and flat ones get a tiny thickness: (-2, 0, 1) becomes
    // (2, 0.00001, 1).
    const Vector3 half(std::max(std::fabs(halfExtents.x), 1e-5f), std::max(std::fabs(halfExtents.y), 1e-5f),
                       std::max(std::fabs(halfExtents.z), 1e-5f));
    btBoxShape shape(ToBt(half));
    // The margin stays at or below half the thinnest half extent, so it cannot swallow a thin box:
    // a half extent of 0.00001 gets a margin of 0.000005, and a large box gets 0.001.
    shape.setMargin(std::min(0.001f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    OverlapCollector(sim, shape, ToBt(center, orientation.Normalized()), layerMask, triggers, out).Run();
}

}  // namespace engine
