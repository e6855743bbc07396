#include "game/actors/MiteParts.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float ShrinkTime = 0.5f;
constexpr float Lifetime = 0.51f;
}  // namespace

void MiteParts::Init(const engine::Material* material) {
    for (const auto& entry : _renders) {
        engine::MeshRenderer* render = entry.Get();
        if (!render || !material) continue;
        render->SetSharedMaterial(std::make_shared<engine::Material>(*material));
        render->GetMaterial()->color = engine::Color::White();
    }
    for (const auto& entry : _rigids) {
        engine::Rigidbody* body = entry.Get();
        if (!body) continue;
        const engine::Vector2 c = engine::Random::InsideUnitCircle();
        body->AddForce({c.x * _pushPower, c.y * _pushPower, -0.5f * _pushPower - _pushPowerTop});
        const engine::Vector2 t = engine::Random::InsideUnitCircle();
        body->AddTorque({t.x * _pushPower, t.y * _pushPower, 0});
        engine::Tweens::Scale(body->GetTransform(), 0.0f, ShrinkTime);
    }
    engine::Destroy(&GetGameObject(), Lifetime);
}
