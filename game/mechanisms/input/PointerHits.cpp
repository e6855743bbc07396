/*
 * Collects what the pointer's ray hits and orders it by distance from the camera. Each cast
 * empties the old list first, so no stale hits remain when there is no camera.
 */
#include "game/mechanisms/input/PointerHits.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

void PointerHits::Cast(const engine::Camera* camera) {
    _hits.clear();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    engine::Physics::RaycastAll(ray, _hits);
    const engine::Vector3 eye = camera->GetTransform().Position();
    std::stable_sort(_hits.begin(), _hits.end(), [&](const engine::RaycastHit& a, const engine::RaycastHit& b) {
        // Squared distances sort the same as real ones and spare the square roots.
        return (a.point - eye).SqrMagnitude() < (b.point - eye).SqrMagnitude();
    });
}

bool PointerHits::OverUi() { return engine::EventSystem::Current().IsPointerOverGameObject(); }
