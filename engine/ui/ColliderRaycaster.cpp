/*
 * Keeps the list of enabled raycasters and turns a screen point into at most one physics hit for
 * each, appended to the caller's results.
 */
#include "engine/ui/ColliderRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the list exists however early a raycaster
// enables itself.
std::vector<ColliderRaycaster*>& EnabledRaycasters() {
    static std::vector<ColliderRaycaster*> raycasters;
    return raycasters;
}
}  // namespace

const std::vector<ColliderRaycaster*>& ColliderRaycaster::All() { return EnabledRaycasters(); }

void ColliderRaycaster::OnEnable() { EnabledRaycasters().push_back(this); }

void ColliderRaycaster::OnDisable() { std::erase(EnabledRaycasters(), this); }

void ColliderRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
    const Camera* camera = GetComponent<Camera>();
    // A missing or disabled camera, or a world without physics, leaves the results untouched.
    if (!camera || !camera->IsActiveAndEnabled() || !World::Current().FindSystem<PhysicsWorld>()) return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0)), hit, Physics::Infinity,
                          _eventMask))
        return;
    RaycastResult result;
    result.Object = &hit.collider->GetGameObject();
    result.ScreenPosition = screenPoint;
    // Below every canvas: the sort puts higher orders first.
    result.SortingOrder = -0x7fffffff;
    // Nearer means greater: a distance of 2.5 gives -2500. The cap keeps the product at 1e9,
    // inside the range of int.
    result.Depth = -static_cast<int>(std::min(hit.distance, 1e6f) * 1000);
    out.push_back(result);
}

}  // namespace engine
