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
#include "game/core/utils/EffectPool.h"

namespace {
constexpr float BurnRateMin = 5;
constexpr float BurnRateMax = 6;
constexpr float CoolDownPause = 0.1f;
constexpr float CoolDownRate = 0.5f;
constexpr float FireEffectLifetime = 1;
// Bursts and fires shown at once before a pool has to grow.
constexpr int BurstCopies = 8;
}  // namespace

void Mite::FireUp(const engine::Material& material) {
    // The burn layer is a copy added after the body's own materials, so its alpha can change
    // without touching `material`. While one is held, later calls ignore their argument.
    if (!_burnMaterial) {
        _burnMaterial = std::make_shared<engine::Material>(material);
        if (engine::MeshRenderer* render = _render.Get()) {
            std::vector<std::shared_ptr<engine::Material>> materials = render->SharedMaterials();
            materials.push_back(_burnMaterial);
            render->SetSharedMaterials(std::move(materials));
        }
    }
    // BurnThrough sets IsDying, so further steps in the fire can't burst the mite a second time.
    if (IsDying) return;
    _burnPercent = std::clamp(
        _burnPercent + engine::Time::DeltaTime() * engine::Random::Range(BurnRateMin, BurnRateMax), 0.0f, 1.0f);
    Burn(_burnPercent);
    _coolingDown = false;
    if (_burnPercent >= 1) {
        BurnThrough();
        return;
    }
    // Cooling starts a pause after the last step in the fire; kept here rather than in a routine
    // per step, so that a mite in the flame costs no allocation.
    _coolingDown = true;
    _coolDownFrom = engine::Time::GameTime() + CoolDownPause;
    _coolDownSetFrame = engine::Time::FrameCount();
}

void Mite::LateUpdate() {
    // Each step in the fire moves both marks on: cooling needs a later frame than the last step
    // and the pause gone by.
    if (!_coolingDown || engine::Time::FrameCount() <= _coolDownSetFrame || engine::Time::GameTime() < _coolDownFrom)
        return;
    // The frame that reaches 0 still calls Burn; the next one ends the cooling here, which stops
    // the punch from restarting every frame.
    if (_burnPercent <= 0) {
        _coolingDown = false;
        return;
    }
    _burnPercent = std::clamp(_burnPercent - CoolDownRate * engine::Time::DeltaTime(), 0.0f, 1.0f);
    Burn(_burnPercent);
}

void Mite::Burn(float p) {
    // Up to 30 percent larger: a burn of 0.5 gives a scale of 1.15. This scales the root, while
    // the punch below works on the model.
    const float grown = 1 + 0.3f * p;
    GetTransform().SetLocalScale({grown, grown, grown});
    if (_burnMaterial) _burnMaterial->color.a = std::clamp(p, 0.0f, 1.0f);
    if (engine::Transform* model = _miteModel.Get()) {
        // The running punch is brought to its end before the next starts, so punches restarted at
        // every step don't build on a half-way scale.
        engine::Tweens::Complete(model);
        engine::Tweens::Kill(model);
        engine::Tweens::PunchScale(*model, {0.12f, 0.12f, 0.12f}, 0.5f, 10, 1);
    }
}

void Mite::MakeBurstPools() {
    // Made with the mite pool at the level's start, shared by every mite of the level.
    if (_parts.IsSet() && engine::Assets::Exists(_parts.Path))
        _partsPool.Reset(EffectPool::For(_parts.Path, BurstCopies));
    // A missing effect still takes a null entry, which keeps the indexes in step with `_matType`.
    _firePools.clear();
    for (const engine::TemplateRef& effect : _effectDetouchFireTemplate)
        _firePools.emplace_back(effect.IsSet() && engine::Assets::Exists(effect.Path)
                                    ? EffectPool::For(effect.Path, BurstCopies)
                                    : nullptr);
}

// The effects are placed by the mite's parent and position, so they are shown before DeTouch and
// Destroy run.
void Mite::BurnThrough() {
    const engine::Vector3 model = _miteModel ? _miteModel->Position() : GetTransform().Position();
    if (EffectPool* pool = _partsPool.Get())
        if (engine::GameObject* burst = pool->Show(GetTransform().Parent(), model, MiteParts::Lifetime)) {
            if (MiteParts* parts = burst->GetComponent<MiteParts>()) {
                const engine::MeshRenderer* render = _render.Get();
                parts->Init(render ? render->SharedMaterial() : nullptr);
            }
            burst->GetTransform().LookAt(GetTransform().Position());
        }
    // An index out of range, such as the initial -1, is logged once per mite.
    if (_matType >= 0 && _matType < static_cast<int>(_firePools.size())) {
        if (EffectPool* pool = _firePools[static_cast<size_t>(_matType)].Get())
            pool->Show(GetTransform().Parent(), GetTransform().Position() + engine::Vector3(0, 0, -2),
                       FireEffectLifetime);
    } else if (!_loggedMissingFire) {
        _loggedMissingFire = true;
        engine::Log::Warning(GetGameObject().Name() + ": no fire effect for material " + std::to_string(_matType));
    }
    IsDying = true;
    DeTouch();
    Destroy();
}
