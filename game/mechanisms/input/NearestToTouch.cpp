/*
 * Gives the pointer a place in the world by borrowing the screen depth of a known point, since a
 * screen position alone fixes only a ray.
 */
#include "game/mechanisms/input/NearestToTouch.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

bool TouchAtDepthOf(const engine::Vector3& depthOf, engine::Vector3& touch) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vector3 screen = engine::Input::MousePosition();
    screen.z = camera->WorldToScreenPoint(depthOf).z;
    touch = camera->ScreenToWorldPoint(screen);
    return true;
}
