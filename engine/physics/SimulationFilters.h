#pragma once

// Bullet hooks deciding which of our objects touch. Private to engine/physics.

#include <vector>

#include "engine/physics/Simulation.h"

namespace engine::physics_detail {

/// Runs our rules again for every pair the narrow phase would process, so a layer or trigger
/// change takes effect at once for pairs that already overlap; and lists the manifolds of the
/// pairs it processed, so nothing of ours visits the pairs Bullet leaves asleep. A pair with a
/// trigger only needs to know whether it overlaps: it gets an overlap test, not contact points.
class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, const Simulation& simulation)
        : btCollisionDispatcher(configuration), _simulation(simulation) {
        setNearCallback(&Dispatcher::Examine);
        // Room for a busy level's pairs, so steady steps do not grow the lists.
        _examined.reserve(512);
        _overlaps.reserve(64);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        _lastAnswer = btCollisionDispatcher::needsCollision(a, b) && _simulation.MayTouch(*a, *b);
        return _lastAnswer;
    }

    /// Two parts of a trigger pair found overlapping; a child index for a compound side, else -1.
    struct Overlap {
        const btCollisionObject* a;
        const btCollisionObject* b;
        int childA, childB;
    };

    /// The manifolds of the pairs examined since the last ForgetExamined.
    const std::vector<btPersistentManifold*>& Examined() const { return _examined; }
    /// The trigger pairs found overlapping since the last ForgetExamined.
    const std::vector<Overlap>& Overlaps() const { return _overlaps; }
    void ForgetExamined() {
        _examined.clear();
        _overlaps.clear();
    }

private:
    static void Examine(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    /// Tests a trigger pair for overlap; false when it is left to the narrow phase.
    bool ExamineTriggerPair(const btCollisionObject& a, const btCollisionObject& b);

    const Simulation& _simulation;
    std::vector<btPersistentManifold*> _examined;
    std::vector<Overlap> _overlaps;
    btManifoldArray _manifolds;
    /// What needsCollision said last: Bullet's near callback asks it once per pair.
    bool _lastAnswer = false;
};

/// Keeps pairs our rules rule out from ever entering the pair cache.
class OverlapFilter : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(const Simulation& simulation) : _simulation(simulation) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return _simulation.MayTouch(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                    *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const Simulation& _simulation;
};

}  // namespace engine::physics_detail
