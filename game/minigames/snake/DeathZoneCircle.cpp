/*
 * Keeps a circular safe area whose radius, Size, falls each frame while the zone is active and is
 * copied to the trigger collider. Leaving that trigger does the harm: one part outside kills its
 * whole snake, and a bonus or coin is destroyed. IsSafe compares against Size directly, without
 * asking physics.
 */
#include "game/minigames/snake/DeathZoneCircle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/minigames/snake/SnakeBonus.h"
#include "game/minigames/snake/SnakeCharacterPart.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"
#include "game/minigames/snake/SnakeCoin.h"

void DeathZoneCircle::Start() { Size = _startSize; }

void DeathZoneCircle::Update() {
    if (IsActivate) Shrink(engine::Time::DeltaTime());
}

void DeathZoneCircle::Shrink(float deltaTime) {
    // At 0.1 units per second a radius of 5 reaches 0 after 50 seconds and stays there, so the
    // collider never gets a negative radius.
    Size = std::max(0.0f, Size - deltaTime * _shrinkSpeed);
    if (engine::SphereCollider* collider = _colldier.Get()) collider->SetRadius(Size);
}

void DeathZoneCircle::OnTriggerExit(engine::Collider& other) {
    // Once SetDestroy has been called, exits have no effect, though an active circle goes on
    // shrinking.
    if (_isDestroying) return;
    engine::GameObject& object = other.GetGameObject();
    if (SnakeCharacterPart* part = object.GetComponent<SnakeCharacterPart>()) {
        if (SnakeCharacterSnake* snake = part->Snake.Get()) snake->Death();
    } else if (object.GetComponent<SnakeBonus>() || object.GetComponent<SnakeCoin>()) {
        engine::World::Current().Destroy(&object);
    }
}

bool DeathZoneCircle::IsSafe(const engine::Vector3& position) const {
    // The comparison is strict, so at Size 0 not even the centre is safe.
    return engine::Vector3::Distance(GetTransform().Position(), position) < Size;
}

void DeathZoneCircle::ValidateInEditor() {
    if (engine::SphereCollider* collider = _colldier.Get();
        collider && std::fabs(collider->Radius() - _startSize) > 0.01f)
        collider->SetRadius(_startSize);
}
