// Utils: ray casts and the conversions from screen and world points to a canvas.

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/utils/Utils.h"

namespace {

// Shared by the three camera casts below that name a length and the one that collects every hit; a
// collider farther along the ray is a miss.
constexpr float CameraRayLength = 1000.0f;

// Maps hits to objects one for one and keeps their order, so an object struck through two
// colliders appears twice. The collider of each hit is dereferenced unchecked, so pass only hits
// that a cast has filled.
std::vector<engine::GameObject*> ObjectsOf(const std::vector<engine::RaycastHit>& hits) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(hits.size());
    for (const engine::RaycastHit& hit : hits) objects.push_back(&hit.collider->GetGameObject());
    return objects;
}

}  // namespace

std::vector<engine::GameObject*> Utils::RayCastAllFrom(const engine::Vector3& place, const engine::Vector3& pos,
                                                       int layer) {
    const engine::Vector3 offset = pos - place;
    const float length = offset.Magnitude();
    // Dividing by the length gives a unit direction: from (0, 0, 0) to (3, 4, 0) the length is 5
    // and the direction (0.6, 0.8, 0). Below 1e-5 the division would blow up or give NaN, so a
    // zero direction is passed instead.
    const engine::Vector3 direction = length < 1e-5f ? engine::Vector3::Zero() : offset / length;
    return ObjectsOf(engine::Physics::RaycastAll(place, direction, length, layer));
}

void Utils::RayCastAllFrom(const engine::Vector3& place, const engine::Vector3& pos, int layer,
                           std::vector<engine::GameObject*>& found) {
    // Room for a crowded cast (an arena of long snakes) from the first one, so that casts made
    // every frame never grow their lists.
    constexpr size_t Room = 256;
    // Main thread only: the hits of one cast at a time.
    static std::vector<engine::RaycastHit> hits = [] {
        std::vector<engine::RaycastHit> made;
        made.reserve(Room);
        return made;
    }();
    // A list that already has the room skips this, and clear() keeps its capacity, so only a
    // caller's first cast allocates here.
    if (found.capacity() < Room) found.reserve(Room);
    // Cleared ahead of the length test, so a segment too short to cast leaves an empty list and
    // not the previous results.
    found.clear();
    const engine::Vector3 offset = pos - place;
    const float length = offset.Magnitude();
    if (length < 1e-5f) return;
    // The hits land in the one static list, so nothing run by the loop below may call this
    // function again.
    engine::Physics::RaycastAll(engine::Ray(place, offset / length), hits, length, layer);
    for (const engine::RaycastHit& hit : hits) found.push_back(&hit.collider->GetGameObject());
}

std::vector<engine::GameObject*> Utils::RayCastAllFromCamera(const engine::Camera* camera, const engine::Vector3& pos,
                                                             int layer) {
    if (!camera) return {};
    return ObjectsOf(engine::Physics::RaycastAll(camera->ScreenPointToRay(pos), CameraRayLength, layer));
}

engine::GameObject* Utils::RayCastFromCamera(const engine::Camera* camera, const engine::Vector3& pos, int layer) {
    engine::RaycastHit hit;
    // The null test comes first because ScreenPointToRay dereferences the camera; the collider is
    // read only after a reported hit.
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(pos), hit, CameraRayLength, layer))
        return nullptr;
    return &hit.collider->GetGameObject();
}

engine::GameObject* Utils::RayCastFromCamera(const engine::Camera* camera, const engine::Vector3& pos) {
    return RayCastFromCamera(camera, pos, engine::Physics::DefaultRaycastLayers);
}

engine::GameObject* Utils::RayCastFromCamera(const engine::Camera* camera, const engine::Vector3& pos,
                                             engine::RaycastHit& hitPoint) {
    // Reset before the cast, so a record reused between calls carries no old hit. The cast fills a
    // local, and only a hit is copied out.
    hitPoint = {};
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(pos), hit, CameraRayLength)) return nullptr;
    hitPoint = hit;
    return &hit.collider->GetGameObject();
}

bool Utils::RayCastFromCamera(const engine::Camera* camera, const engine::Vector3& pos, engine::Vector3& returnPos,
                              int layer) {
    // Written before the early return, so a reused vector does not keep its last point.
    returnPos = engine::Vector3::Zero();
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(pos), hit, CameraRayLength, layer)) return false;
    returnPos = hit.point;
    return true;
}

// Both branches find the point in the canvas's local coordinates; the last line takes it back to
// world space.
engine::Vector3 Utils::ScreenToUISpace(const engine::Canvas& parentCanvas, const engine::Vector3& screenPos) {
    const engine::RectTransform& rect = parentCanvas.Rect();
    engine::Vector3 local;
    // The canvas's own camera wins over the main one. With neither, even a world-space canvas
    // takes the pixel branch below.
    const engine::Camera* camera = parentCanvas.WorldCamera() ? parentCanvas.WorldCamera() : engine::Camera::Main();
    if (parentCanvas.GetRenderMode() == engine::RenderMode::WorldSpace && camera) {
        // A canvas placed in the scene: where the camera's ray meets its plane.
        const engine::Ray ray = camera->ScreenPointToRay(screenPos);
        const engine::Vector3 normal = rect.Forward();
        const float facing = engine::Vector3::Dot(ray.direction, normal);
        // Near zero the ray runs parallel to the plane, and the division below would give a huge
        // or infinite distance.
        if (std::abs(facing) > 1e-6f) {
            // With the canvas 10 units ahead along its normal and a ray whose direction has a
            // component of 0.5 along it, the distance is 10 / 0.5 = 20.
            const float distance = engine::Vector3::Dot(rect.Position() - ray.origin, normal) / facing;
            // A negative distance means the plane lies behind the ray's origin; local then keeps
            // its initial value.
            if (distance >= 0) local = rect.InverseTransformPoint(ray.GetPoint(distance));
        }
    } else {
        // Screen-space canvases are laid out in screen pixels, whatever camera draws them.
        const engine::Vector2 point = rect.ScreenToLocalPoint({screenPos.x, screenPos.y});
        local = {point.x, point.y, 0};
    }
    // Local z is forced to 0, which keeps the result on the canvas plane despite rounding in the
    // steps above.
    return rect.TransformPoint({local.x, local.y, 0});
}

engine::Vector3 Utils::WorldToUISpace(const engine::Canvas& parentCanvas, const engine::Vector3& worldPos) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return parentCanvas.Rect().Position();
    // The main camera projects the world point to the screen, then the canvas's own camera, if it
    // has one, reads that screen point back. The two may differ.
    return ScreenToUISpace(parentCanvas, camera->WorldToScreenPoint(worldPos));
}
