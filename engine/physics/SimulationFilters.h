#pragma once

// Bullet hooks deciding which of our objects touch. Private to engine/physics.

#include <vector>

#include "engine/physics/Simulation.h"

namespace engine::physics_detail {

/// Runs our rules again for every pair the narrow phase would process, so a layer or trigger
/// change takes effect at once for pairs that already overlap; and lists the manifolds of the
/// pairs it processed, so nothing of ours visits the pairs Bullet leaves asleep.
class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, const Simulation& simulation)
        : btCollisionDispatcher(configuration), _simulation(simulation) {
        setNearCallback(&Dispatcher::Examine);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        _lastAnswer = btCollisionDispatcher::needsCollision(a, b) && _simulation.MayTouch(*a, *b);
        return _lastAnswer;
    }

    /// The manifolds of the pairs examined since the last ForgetExamined.
    const std::vector<btPersistentManifold*>& Examined() const { return _examined; }
    void ForgetExamined() { _examined.clear(); }

private:
    static void Examine(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

    const Simulation& _simulation;
    std::vector<btPersistentManifold*> _examined;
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
