#pragma once

#include <limits>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// Queries and settings of the current world's simulation. Every query sees the scene as it
/// is now (transforms moved since the last step included). Layer masks select colliders by
/// their object's layer. Trigger colliders are hit unless the query passes
/// QueryTriggers::Ignore.
class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The nearest hit along the ray within maxDistance.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider along the ray (its nearest hit), nearest first; ties keep the order the
    /// simulation found them in.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    /// The same into the caller's vector (cleared first), so a steady caller allocates nothing.
    static int RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = Infinity,
                          int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
    /// The nearest hit on the segment from `start` to `end`.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                         QueryTriggers triggers = QueryTriggers::Collide);

    /// Colliders touching or inside the sphere, in the order found.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = DefaultRaycastLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    /// The same into the caller's vector (cleared first), so a steady caller allocates nothing.
    static int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& found,
                             int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::Identity(),
                                             int layerMask = DefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    /// The same into the caller's vector (cleared first), so a steady caller allocates nothing.
    static int OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& found,
                          const Quaternion& orientation = Quaternion::Identity(), int layerMask = DefaultRaycastLayers,
                          QueryTriggers triggers = QueryTriggers::Collide);

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
