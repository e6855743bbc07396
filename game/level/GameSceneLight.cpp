/*
 * Sets the object's rotation from Euler angles, then its position, at start.
 */
#include "game/level/GameSceneLight.h"

#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"

void GameSceneLight::Start() {
    GetTransform().SetRotation(engine::Quaternion::Euler(_rotation));
    GetTransform().SetPosition(_position);
}
