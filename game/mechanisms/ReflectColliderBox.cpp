/*
 * Each stay callback replaces the body's velocity with one of length _reflectPower: an offset of
 * (3, 4, 0) and a power of 10 give (6, 8, 0).
 */
#include "game/mechanisms/ReflectColliderBox.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

void ReflectColliderBox::OnTriggerStay(engine::Collider& other) {
    auto* body = other.GetGameObject().GetComponent<engine::Rigidbody>();
    if (!body) return;
    const engine::Vector3 away = body->GetTransform().Position() - GetTransform().Position();
    const float distance = away.Magnitude();
    // At almost no distance there is no direction to divide out, so the body is stopped.
    body->SetVelocity(distance > 0.00001f ? away / distance * _reflectPower : engine::Vector3{});
}
