#pragma once

// Bullet hooks deciding which of our objects touch. Private to engine/physics.

#include "engine/physics/Simulation.h"

namespace engine::physics_detail {

/// Runs our rules again for every pair the narrow phase would process, so a layer or trigger
/// change takes effect at once for pairs that already overlap.
class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, const Simulation& simulation)
        : btCollisionDispatcher(configuration), _simulation(simulation) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && _simulation.MayTouch(*a, *b);
    }

private:
    const Simulation& _simulation;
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
