/*
 * Pins an object to a fraction of the screen's width or height, recomputed on every Update so it
 * follows size changes and camera moves.
 */
#include "game/level/ScreenSizeFollower.h"

#include "engine/core/Transform.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"

void ScreenSizeFollower::Update() {
    if (!UseX && !UseY) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Vector3 position = GetTransform().Position();
    // UseX takes precedence when both are set. PivotX 0.5 on a 1000-pixel width gives screen x
    // 500, and only the world x is replaced.
    if (UseX) {
        const float x = PivotX * static_cast<float>(engine::DeviceFacts::ScreenWidth());
        position.x = camera->ScreenToWorldPoint({x, 0, 0}).x;
    } else {
        const float y = PivotY * static_cast<float>(engine::DeviceFacts::ScreenHeight());
        position.y = camera->ScreenToWorldPoint({0, y, 0}).y;
    }
    GetTransform().SetPosition(position);
}
