// Which pairs touch after a step, and which of them sleep.

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/SimulationFilters.h"

namespace engine::physics_detail {

namespace {

// Contacts this far apart still count as touching, so resting bodies report a steady stay.
constexpr float kContactOffset = 0.01f;

/// `a` and `b` (both sorted by key) into `out`; a key in both keeps `a`'s pair. Pairs of
/// colliders taken out are left behind.
void MergeByKey(const ContactList& a, const ContactList& b, ContactList& out) {
    out.Clear();
    size_t i = 0, j = 0;
    while (i < a.pairs.size() || j < b.pairs.size()) {
        const bool takeA = j == b.pairs.size() || (i < a.pairs.size() && a.pairs[i].key <= b.pairs[j].key);
        if (takeA && j < b.pairs.size() && a.pairs[i].key == b.pairs[j].key) ++j;
        const ContactList& from = takeA ? a : b;
        const ContactPair& pair = takeA ? a.pairs[i++] : b.pairs[j++];
        if (pair.a && pair.b) out.Append(from, pair);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pair lists

void ContactList::Clear() {
    pairs.clear();
    points.clear();
}

void ContactList::Reserve(size_t pairCount, size_t pointCount) {
    pairs.reserve(pairCount);
    points.reserve(pointCount);
}

void ContactList::Append(const ContactList& from, const ContactPair& pair) {
    ContactPair& copy = pairs.emplace_back(pair);
    copy.firstPoint = static_cast<int>(points.size());
    const auto first = from.points.begin() + pair.firstPoint;
    points.insert(points.end(), first, first + pair.pointCount);
}

void ContactList::Forget(const Collider& collider) {
    for (ContactPair& pair : pairs)
        if (pair.a == &collider || pair.b == &collider) pair.a = pair.b = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The narrow phase

namespace {

bool IsTrigger(const btCollisionObject& object) {
    auto* tag = static_cast<const ObjectTag*>(object.getUserPointer());
    return tag && tag->collider && tag->collider->collider->IsTrigger();
}

}  // namespace

bool Dispatcher::ExamineTriggerPair(const btCollisionObject& a, const btCollisionObject& b) {
    struct Sink final : OverlapSink {
        Sink(std::vector<Overlap>& found, const btCollisionObject& a, const btCollisionObject& b)
            : overlaps(found), objectA(a), objectB(b) {}
        void Found(int childA, int childB) override { overlaps.push_back({&objectA, &objectB, childA, childB}); }
        std::vector<Overlap>& overlaps;
        const btCollisionObject& objectA;
        const btCollisionObject& objectB;
    } sink(_overlaps, a, b);
    return FindOverlaps(*a.getCollisionShape(), a.getWorldTransform(), *b.getCollisionShape(), b.getWorldTransform(),
                        sink);
}

void Dispatcher::Examine(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto& self = static_cast<Dispatcher&>(dispatcher);
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Bullet leaves a pair of two sleepers as it was (its needsCollision says so first): the
    // resting pairs of a sleeping pile cost this one test.
    if (!a->isActive() && !b->isActive()) return;
    // A pair with an algorithm has touched as solids: no trigger of ours (most resting pairs).
    if (!pair.m_algorithm && (IsTrigger(*a) || IsTrigger(*b))) {
        if (!self.needsCollision(a, b) || self.ExamineTriggerPair(*a, *b)) return;
    }
    self._lastAnswer = false;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    // A pair Bullet skipped (both asleep, or ruled out by our rules) keeps its old manifolds,
    // which say nothing about this step.
    if (!self._lastAnswer || !pair.m_algorithm) return;
    self._manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(self._manifolds);
    for (int i = 0; i < self._manifolds.size(); ++i) self._examined.push_back(self._manifolds[i]);
}

// ---------------------------------------------------------------------------------------------
// Touching pairs

void Simulation::CollectPairs() {
    FindTouchingRuns();
    // Pairs in key order; a pair's points in the order they were found.
    std::sort(runs.begin(), runs.end(), [](const PendingRun& x, const PendingRun& y) {
        return x.key != y.key ? x.key < y.key : x.firstPoint < y.firstPoint;
    });
    GatherPairs();
}

namespace {

/// The run of a touching pair, its colliders in key order; false for a pair that names no two
/// colliders. `swapped` says the order turned.
bool RunFor(ColliderState* c0, ColliderState* c1, Simulation::PendingRun& run, bool& swapped) {
    if (!c0 || !c1 || c0 == c1) return false;
    swapped = c0->id > c1->id;
    if (swapped) std::swap(c0, c1);
    run.key = (static_cast<std::uint64_t>(c0->id) << 32) | c1->id;
    run.a = c0;
    run.b = c1;
    run.trigger = c0->trigger || c1->trigger;
    return true;
}

}  // namespace

void Simulation::FindTouchingRuns() {
    runs.clear();
    pendingPoints.clear();
    for (const Dispatcher::Overlap& overlap : dispatcher->Overlaps()) {
        PendingRun run{};
        bool swapped = false;
        if (!RunFor(ColliderOf(*overlap.a, overlap.childA), ColliderOf(*overlap.b, overlap.childB), run, swapped))
            continue;
        run.firstPoint = static_cast<int>(pendingPoints.size());
        runs.push_back(run);
    }
    for (btPersistentManifold* manifold : dispatcher->Examined()) {
        const btCollisionObject& o0 = *manifold->getBody0();
        const btCollisionObject& o1 = *manifold->getBody1();
        // The colliders a point names change only with its shape indices (compound children).
        int index0 = -2, index1 = -2;
        PendingRun side{};
        bool usable = false, swapped = false;
        const int count = manifold->getNumContacts();
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.m_index0 != index0 || point.m_index1 != index1) {
                index0 = point.m_index0;
                index1 = point.m_index1;
                usable = RunFor(ColliderOf(o0, index0), ColliderOf(o1, index1), side, swapped);
            }
            if (!usable || point.getDistance() > (side.trigger ? 0.0f : kContactOffset)) continue;
            if (runs.empty() || runs.back().key != side.key) {
                runs.push_back(side);
                runs.back().firstPoint = static_cast<int>(pendingPoints.size());
                runs.back().pointCount = 0;
            }
            ++runs.back().pointCount;
            ContactPoint& contact = pendingPoints.emplace_back();
            contact.point = FromBt(point.getPositionWorldOnB() + point.getPositionWorldOnA()) * 0.5f;
            const Vector3 normal = FromBt(point.m_normalWorldOnB);  // from o1 towards o0
            contact.normal = swapped ? -normal : normal;
            contact.separation = point.getDistance();
            contact.thisCollider = side.a->collider;
            contact.otherCollider = side.b->collider;
        }
    }
}

void Simulation::GatherPairs() {
    current.Clear();
    for (const PendingRun& run : runs) {
        if (current.pairs.empty() || current.pairs.back().key != run.key) {
            ContactPair& pair = current.pairs.emplace_back();
            pair.key = run.key;
            pair.a = run.a->collider;
            pair.b = run.b->collider;
            pair.trigger = run.trigger;
            pair.firstPoint = static_cast<int>(current.points.size());
            auto velocity = [](const ColliderState* c) {
                return c->body ? FromBt(c->body->body->getLinearVelocity()) : Vector3();
            };
            pair.relativeVelocity = velocity(run.b) - velocity(run.a);
        }
        if (run.trigger) continue;
        const auto first = pendingPoints.begin() + run.firstPoint;
        current.points.insert(current.points.end(), first, first + run.pointCount);
        current.pairs.back().pointCount += run.pointCount;
    }
}

// ---------------------------------------------------------------------------------------------
// Sleeping pairs

bool Simulation::SleptThrough(const ContactPair& pair) const {
    const ColliderState* sideA = pair.a ? pair.a->_state : nullptr;
    const ColliderState* sideB = pair.b ? pair.b->_state : nullptr;
    if (!sideA || !sideB || (!sideA->body && !sideB->body)) return false;
    // Static shapes always rest; triggers, with an object of their own, never sleep.
    auto asleep = [](const ColliderState& side) {
        if (side.object) return side.inWorld && !side.object->isActive();
        return side.body && side.body->inWorld && !side.body->awakeAtStep;
    };
    return asleep(*sideA) && asleep(*sideB);
}

void Simulation::LayPairsToRest() {
    if (fallingAsleep.pairs.empty()) return;
    MergeByKey(resting, fallingAsleep, merged);
    std::swap(resting, merged);
    fallingAsleep.Clear();
}

void Simulation::WakeRestingPairs() {
    if (!restingMayWake) return;
    restingMayWake = false;
    if (resting.pairs.empty()) return;
    woken.Clear();
    merged.Clear();
    for (const ContactPair& pair : resting.pairs) {
        if (!pair.a || !pair.b) continue;  // a collider taken out: the pair ends silently
        (SleptThrough(pair) ? merged : woken).Append(resting, pair);
    }
    std::swap(resting, merged);
    if (woken.pairs.empty()) return;
    MergeByKey(previous, woken, merged);
    std::swap(previous, merged);
}

}  // namespace engine::physics_detail
