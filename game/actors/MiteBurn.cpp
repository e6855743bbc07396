// How a mite burns in the fire and bursts when burnt through.

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/actors/Mite.h"
#include "game/actors/MiteParts.h"

namespace {
constexpr float BurnRateMin = 5;
constexpr float BurnRateMax = 6;
constexpr float CoolDownPause = 0.1f;
constexpr float CoolDownRate = 0.5f;
constexpr float FireEffectLifetime = 1;
}  // namespace

void Mite::FireUp(const engine::Material& material) {
    if (!_burnMaterial) {
        _burnMaterial = std::make_shared<engine::Material>(material);
        if (engine::MeshRenderer* render = _render.Get()) {
            std::vector<std::shared_ptr<engine::Material>> materials = render->SharedMaterials();
            materials.push_back(_burnMaterial);
            render->SetSharedMaterials(std::move(materials));
        }
    }
    if (IsDying) return;
    _burnPercent = std::clamp(
        _burnPercent + engine::Time::DeltaTime() * engine::Random::Range(BurnRateMin, BurnRateMax), 0.0f, 1.0f);
    Burn(_burnPercent);
    if (_burnCoolDown) StopRoutine(_burnCoolDown);
    if (_burnPercent >= 1) BurnThrough();
    else _burnCoolDown = StartRoutine(BurnCoolDown());
}

engine::Routine Mite::BurnCoolDown() {
    co_await engine::WaitForSeconds(CoolDownPause);
    while (_burnPercent > 0) {
        _burnPercent = std::clamp(_burnPercent - CoolDownRate * engine::Time::DeltaTime(), 0.0f, 1.0f);
        Burn(_burnPercent);
        co_await engine::NextFrame();
    }
}

void Mite::Burn(float p) {
    const float grown = 1 + 0.3f * p;
    GetTransform().SetLocalScale({grown, grown, grown});
    if (_burnMaterial) _burnMaterial->color.a = std::clamp(p, 0.0f, 1.0f);
    if (engine::Transform* model = _miteModel.Get()) {
        engine::Tweens::Complete(model);
        engine::Tweens::Kill(model);
        engine::Tweens::PunchScale(*model, {0.12f, 0.12f, 0.12f}, 0.5f, 10, 1);
    }
}

void Mite::BurnThrough() {
    const engine::Vector3 model = _miteModel ? _miteModel->Position() : GetTransform().Position();
    if (_parts.IsSet() && engine::Assets::Exists(_parts.Path)) {
        if (engine::GameObject* burst = engine::Instantiate(_parts.Path, GetTransform().Parent())) {
            burst->GetTransform().SetPosition(model);
            if (MiteParts* parts = burst->GetComponent<MiteParts>()) {
                const engine::MeshRenderer* render = _render.Get();
                parts->Init(render ? render->SharedMaterial() : nullptr);
            }
            burst->GetTransform().LookAt(GetTransform().Position());
        }
    }
    if (_matType >= 0 && _matType < static_cast<int>(_effectDetouchFireTemplate.size())) {
        const engine::TemplateRef& effect = _effectDetouchFireTemplate[static_cast<size_t>(_matType)];
        if (effect.IsSet() && engine::Assets::Exists(effect.Path))
            if (engine::GameObject* fire = engine::Instantiate(effect.Path, GetTransform().Parent())) {
                fire->GetTransform().SetPosition(GetTransform().Position() + engine::Vector3(0, 0, -2));
                engine::Destroy(fire, FireEffectLifetime);
            }
    } else if (!_loggedMissingFire) {
        _loggedMissingFire = true;
        engine::Log::Warning(GetGameObject().Name() + ": no fire effect for material " + std::to_string(_matType));
    }
    IsDying = true;
    DeTouch();
    Destroy();
}
