// A standalone sphere's radius changed without rebuilding its collision object.

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"

namespace engine {

bool Collider::ResizeSphereInPlace(float radius) {
    physics_detail::ColliderState* state = _state;
    if (!state || state->dirty || !state->inWorld || state->body || !state->object) return false;
    auto* sphere = dynamic_cast<btSphereShape*>(state->shape.get());
    if (!sphere) return false;
    const Vector3 scale = state->lastScale;
    const float s = std::max(std::fabs(scale.x), std::max(std::fabs(scale.y), std::fabs(scale.z)));
    sphere->setUnscaledRadius(std::max(std::fabs(radius) * s, 1e-4f));
    btDiscreteDynamicsWorld& world = *state->simulation->world;
    world.updateSingleAabb(state->object.get());
    // Cached contact points still lie on the old surface: the pairs find theirs anew next step.
    if (btBroadphaseProxy* proxy = state->object->getBroadphaseHandle())
        world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, world.getDispatcher());
    return true;
}

}  // namespace engine
