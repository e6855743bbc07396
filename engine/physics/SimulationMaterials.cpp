/*
 * Makes contact friction and restitution follow the PhysicMaterials of the two touching objects.
 * InstallMaterialCombiners points two Bullet callbacks at the functions here, which find each
 * material through the ObjectTag in the object's user pointer. Those callbacks are globals, so one
 * install applies to every simulation in the process.
 */
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"

namespace engine::physics_detail {

namespace {

/// The material of a collision object: its collider's, or a body's first solid collider's.
const PhysicMaterial* MaterialOf(const btCollisionObject* object) {
    // The cast is unchecked: a user pointer must be null or point to an ObjectTag.
    auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    return tag ? tag->material : nullptr;
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicMaterial* ma = MaterialOf(a);
    const PhysicMaterial* mb = MaterialOf(b);
    // One missing material is enough to use Bullet's own coefficients, multiplied: 0.5 and 0.4
    // give 0.2.
    if (!ma || !mb) return a->getFriction() * b->getFriction();
    return PhysicMaterial::Combine(ma->dynamicFriction, ma->frictionCombine, mb->dynamicFriction, mb->frictionCombine);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicMaterial* ma = MaterialOf(a);
    const PhysicMaterial* mb = MaterialOf(b);
    if (!ma || !mb) return a->getRestitution() * b->getRestitution();
    return PhysicMaterial::Combine(ma->bounciness, ma->bounceCombine, mb->bounciness, mb->bounceCombine);
}

}  // namespace

void Simulation::InstallMaterialCombiners() {
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
}

}  // namespace engine::physics_detail
