/*
 * Places a new rainbow on each Execute call, if the prefab is set and exists.
 */
#include "game/level/RainbowController.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Camera.h"

void RainbowController::Execute() {
    if (!_rainbowPrefab.IsSet() || !engine::Assets::Exists(_rainbowPrefab.Path)) return;
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 eye = camera ? camera->GetTransform().Position() : engine::Vector3{};
    // X and y are offsets from the camera, while z is absolute: camera (3, 2, -10) and `_position`
    // (1, 4, 5) give (4, 6, 5).
    engine::Instantiate(_rainbowPrefab.Path, {eye.x + _position.x, eye.y + _position.y, _position.z},
                        engine::Quaternion::Identity());
}
