/*
 * The static entry points for physics queries and global settings, each passed on to the current
 * PhysicsWorld. Overloads differ only in how they take their input and return results: rays are
 * split into origin and direction, and line casts become ray casts. List queries either return a
 * new vector or fill the caller's. Nothing is stored here, so results and settings belong to
 * whichever world is current at the call.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The body's transform comes first: a hit on a child collider of a compound body gives the body's
// object, not the child. Use `collider` for the part that was struck. A hit with neither gives
// null.
Transform* RaycastHit::GetTransform() const {
    if (rigidbody) return &rigidbody->GetTransform();
    return collider ? &collider->GetTransform() : nullptr;
}

// The argument order changes on the way: the world takes `hit` last, after the distance, mask and
// trigger mode.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers, hits);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

// Lets the caller keep one vector across calls and so reuse its capacity, where the overloads
// above build a new one each time.
int Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int layerMask,
                        QueryTriggers triggers) {
    return PhysicsWorld::Current().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers, hits);
}

// The difference of the end points serves as direction, and its length as the maximum distance.
// From (1, 0, 0) to (4, 4, 0), `along` is (3, 4, 0) and the ray reaches 5 units. The direction is
// passed on without being normalized.
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggers triggers) {
    const Vector3 along = end - start;
    return Raycast(start, along, hit, along.Magnitude(), layerMask, triggers);
}

// For callers who need only a yes or no; the hit details are dropped.
bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggers triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> found;
    PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers, found);
    return found;
}

// The returned count is the full size of `found` after the query.
int Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& found, int layerMask,
                           QueryTriggers triggers) {
    PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers, found);
    return static_cast<int>(found.size());
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QueryTriggers triggers) {
    std::vector<Collider*> found;
    OverlapBox(center, halfExtents, found, orientation, layerMask, triggers);
    return found;
}

// Here `found` comes before the orientation, unlike in the world's own call, where it is last.
int Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& found,
                        const Quaternion& orientation, int layerMask, QueryTriggers triggers) {
    PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask, triggers, found);
    return static_cast<int>(found.size());
}

// Gravity and the ignored layer pairs are kept by the world, so they apply to that world only.
Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace engine
