/*
 * Turns toward one held object each frame; other contacts are ignored until the held one ends.
 */
#include "game/mechanisms/ropes/RopePin.h"

#include "game/core/utils/Utils.h"

void RopePin::Touch(const engine::Collider* other) {
    if (!_obj && other) _obj.Reset(&other->GetGameObject());
}

void RopePin::Leave(const engine::Collider* other) {
    // An exit by some other object must not clear the target.
    if (other && _obj.Get() == &other->GetGameObject()) _obj.Reset();
}

void RopePin::Update() {
    if (engine::GameObject* target = _obj.Get()) Utils::RotateZ(GetTransform(), target->GetTransform().Position());
}
