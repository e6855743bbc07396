/*
 * Turns a worm and its wanted data into a disguised portrait with a bounty. SetWorm does the work
 * in order: it finds the data, draws the bounty, dresses the character, shows a colour overlay,
 * and only then applies the disguise and starts the face. Disguise reads WantedData without a
 * check, so it relies on SetWorm having stored it first.
 */
#include "game/meta/judgement/Wanted.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/math/Quaternion.h"
#include "game/actors/worm/WormFace.h"
#include "game/core/utils/Utils.h"
#include "game/profile/Worm.h"
#include "game/profile/WormColorType.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/data/WantedData.h"
#include "game/profile/data/WormData.h"

namespace {
const char* ColorName(WormColorType color) {
    switch (color) {
        case WormColorType::Purple: return "Purple";
        case WormColorType::Green: return "Green";
        case WormColorType::Yellow: return "Yellow";
        case WormColorType::Orange: return "Orange";
    }
    return "Unknown";
}
}  // namespace

void Wanted::SetWorm(std::shared_ptr<Core::Profile::Worm> worm, std::shared_ptr<const Data::Wanted> data) {
    if (!worm) return;
    ::Data::Data& tables = Manager<ProviderManager>::Instance()->Data();
    if (!data) data = tables.WantedData().Get(worm->WantedId);
    // Leaves before any member is written, so a failed lookup keeps the poster's previous state.
    if (!data) return;
    // The range is drawn from only when it is not empty; a minimum and maximum of 5 give exactly
    // 5.
    GemGet = data->GemMax() > data->GemMin() ? engine::Random::Range(data->GemMin(), data->GemMax()) : data->GemMin();
    WormData = worm;
    WantedData = data;
    if (engine::Transform* container = _wormContainer.Get()) container->GetGameObject().SetActive(true);

    const std::vector<std::string>& skins = tables.WormData().Skins();
    // A skin id absent from the table is not passed on, so the character keeps the skin it has.
    if (Characters::Worm::Worm* character = _worm.Get();
        character && std::find(skins.begin(), skins.end(), worm->SkinId) != skins.end())
        character->SetSkin(worm->SkinId);

    const ColorObject* colour = nullptr;
    for (const ColorObject& entry : _colors)
        if (!colour && entry.Color == worm->Color) colour = &entry;
    // A colour without an overlay is logged and replaced by a random entry. With an empty list no
    // overlay is shown.
    if (!colour) {
        engine::Log::Info("Wanted poster dont have color " + std::string(ColorName(worm->Color)));
        if (!_colors.empty()) colour = &Utils::RandomElement(_colors);
    }
    if (colour)
        if (engine::GameObject* obj = colour->Obj.Get()) obj->SetActive(true);

    Disguise();
    PlayAnim();
}

void Wanted::Disguise() {
    engine::Transform* container = _wormContainer.Get();
    const auto showOneOf = [](const std::vector<engine::Ref<engine::GameObject>>& list) {
        // An empty list has no element to draw, so the portrait then stays undisguised.
        if (list.empty()) return;
        if (engine::GameObject* obj = Utils::RandomElement(list).Get()) obj->SetActive(true);
    };
    switch (WantedData->PortraitType()) {
        case WanterPortraitType::Normal: break;
        case WanterPortraitType::UpsideDown:
            if (container) container->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
            break;
        case WanterPortraitType::Part:
            // The orthographic size sets how much the camera sees, and the random offset picks
            // which part of the worm falls in view.
            if (engine::Camera* camera = _camera.Get()) camera->SetOrthographicSize(_scaleRange);
            if (container && !_scalePlaces.empty()) container->SetLocalPosition(Utils::RandomElement(_scalePlaces));
            break;
        case WanterPortraitType::Blur: showOneOf(_blurs); break;
        case WanterPortraitType::Decal: showOneOf(_decals); break;
        case WanterPortraitType::Silhouette: Silhouette(); break;
    }
}

void Wanted::Silhouette() {
    engine::Transform* container = _wormContainer.Get();
    if (!container) return;
    std::vector<engine::SpriteRenderer*> renderers;
    container->GetGameObject().GetComponentsInChildren(renderers, true);
    for (engine::SpriteRenderer* renderer : renderers) {
        // Listed renderers keep their colours; the others under the container turn opaque black,
        // which hides skin and colour but leaves the outline.
        const bool kept = std::any_of(_silhouetteIgnore.begin(), _silhouetteIgnore.end(),
                                      [renderer](const auto& ignored) { return ignored.Get() == renderer; });
        if (!kept) renderer->color = engine::Color(0, 0, 0, 1);
    }
}

void Wanted::PlayAnim() {
    Characters::Worm::Worm* character = _worm.Get();
    WormFace* face = character ? character->Face() : nullptr;
    if (!face) return;
    // OnEnable also calls this, possibly before a worm is set, and a null WormData then plays the
    // plain idle. A righteous worm idles differently, so the face hints at the right verdict.
    face->Play(WormData && WormData->IsRighteous ? "worm_good_idle_animation" : "idle");
}

void Wanted::Succession() {
    if (engine::GameObject* particles = _goldParticle.Get()) particles->SetActive(true);
}
