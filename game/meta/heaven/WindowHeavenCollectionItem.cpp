/*
 * Dresses one card from two objects: the butterfly's definition, which gives name, rarity and
 * prefabs, and the player's own copy, which is none when not owned and then leaves the card on its
 * unknown picture. Init builds the card and puts a live 3D butterfly on it. From there the card
 * goes one of two ways: Seen swaps the 3D butterfly for the flat picture when a level-up is
 * pending, or Release lets it leave the card. Both work through the same reference to the 3D
 * butterfly, so after Seen there is nothing left to release.
 */
#include "game/meta/heaven/WindowHeavenCollectionItem.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/HeavenButterflySpriteImage.h"
#include "game/meta/heaven/WindowHeavenCollectionShow.h"
#include "game/profile/Heaven.h"
#include "game/profile/data/ProviderManager.h"

namespace {

constexpr int UiLayer = 5;
constexpr float CardButterflyScale = 50;
constexpr float FlyOffLife = 5;

void SetActive(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

void WindowHeavenCollectionItem::Init(std::shared_ptr<Core::Profile::Butterfly> owned,
                                      std::shared_ptr<HeavenButterfly> butterfly) {
    _butterfly = std::move(owned);
    _hevButt = std::move(butterfly);
    SetActive(_shine.Get(), false);
    if (!_hevButt) return;
    const std::string source = Manager<ProviderManager>::Instance()->Data().HeavenData().GetSource(_hevButt.get());
    if (engine::Image* badge = _source.Get()) {
        if (!source.empty()) badge->SetSprite(source);
        // The source badge needs both a known source and an owned butterfly, so an unowned card
        // does not show where it comes from.
        badge->GetGameObject().SetActive(!source.empty() && _butterfly);
    }
    // The first entry for the rarity wins; with no match the card keeps the sprite and colours it
    // already had.
    for (const RareSettings& settings : _settings) {
        if (settings.Type != _hevButt->Type()) continue;
        if (engine::Image* background = _background.Get()) background->SetSprite(settings.BorderSprite);
        if (engine::Text* name = _nameTitle.Get()) name->SetColor(settings.TitleColor);
        if (engine::Text* rarity = _rareTitle.Get()) rarity->SetColor(settings.RarityColor);
        break;
    }
    SetActive(_levelContainer.Get(), _butterfly != nullptr);
    SetActive(_levelArrow.Get(), _butterfly != nullptr);
    if (_butterfly) {
        if (engine::Image* fill = _levelFill.Get()) fill->SetFillAmount(_butterfly->Percent());
        const int next = _butterfly->GetNextLevelExp();
        // Reads as progress to the next level, such as "7/20" for a count of 7. At the last level
        // the count is replaced by the goal, so it reads "20/20" whatever the real count is.
        if (engine::Text* level = _levelTitle.Get())
            level->SetText(FormatText("{0}/{1}", {std::to_string(_butterfly->IsLastLevel() ? next : _butterfly->Count),
                                                  std::to_string(next)}));
    }
    if (engine::Image* funny = _funnyPic.Get())
        funny->GetGameObject().SetActive(_butterfly && _hevButt->Category() == ButterflyCategory::Funny);
    if (LocalizationManager* localization = Manager<LocalizationManager>::Instance()) {
        if (engine::Text* name = _nameTitle.Get()) name->SetText(localization->GetLocale(*name, _hevButt->Id(), true));
        if (engine::Text* rarity = _rareTitle.Get())
            rarity->SetText(
                localization->GetLocale(*rarity, std::string("butterfly_") + ToString(_hevButt->Type()), false));
    }
    // Comes after the rarity loop on purpose: the unknown background replaces the border sprite
    // set there, while the rarity's text colours stay. No butterfly object is created for such a
    // card.
    if (!_butterfly) {
        if (engine::Image* background = _background.Get()) background->SetSprite(_backgroundUnknown);
        if (engine::Image* unknown = _unknownPicture.Get()) unknown->GetGameObject().SetActive(true);
        return;
    }
    if (engine::Image* unknown = _unknownPicture.Get()) unknown->GetGameObject().SetActive(false);
    engine::GameObject* obj = engine::Instantiate(_hevButt->Prefab3D().Path, _butterflyContainer.Get());
    auto* but = obj ? obj->GetComponent<HeavenButterflySpriteRender>() : nullptr;
    _but.Reset(but);
    if (!but) return;
    // The butterfly is held still on the card here; Release turns its rotation back on.
    but->Init(_butterfly);
    but->Catch();
    but->DisableRotation(true);
    // The prefab is enlarged 50 times and moved to the UI layer with all its children, so that it
    // shows at card size along with the interface.
    obj->GetTransform().SetLocalScale({CardButterflyScale, CardButterflyScale, CardButterflyScale});
    Utils::SetLayerToAll(*obj, UiLayer);
    // Drawn with the card's canvas, just above it.
    if (auto* group = obj->GetComponentInChildren<engine::SortingGroup>(true))
        if (const auto* canvas = GetGameObject().GetComponentInParent<engine::Canvas>(true))
            group->SetSortingOrder(canvas->SortingOrder() + 1);
}

void WindowHeavenCollectionItem::OnClick() {
    // Zoom is off until the owner of the card turns it on, as the collection does after Init;
    // elsewhere a click does nothing.
    if (!_enableZoom || !Manager<WindowManager>::IsExist()) return;
    if (auto* show = Manager<WindowManager>::Instance()->TryShow<WindowHeavenCollectionShow>()) show->Init(_butterfly);
}

// The collection calls this on every frame while the card is in the middle, so the first check
// must turn away repeated calls.
void WindowHeavenCollectionItem::Seen() {
    if (_busy || !_butterfly || !_butterfly->LevelUpNotSeen) return;
    engine::Transform* container = _butterflyContainer.Get();
    if (container) Utils::ClearChildObjects(*container);
    // The 3D butterfly was a child of the container just cleared, so the reference is dropped with
    // it.
    _but.Reset();
    // Never set back in this class, which limits a card to one reveal even if it is initialised
    // again.
    _busy = true;
    if (engine::GameObject* shine = _shine.Get()) {
        shine->SetActive(true);
        engine::Transform& t = shine->GetTransform();
        // Stops an animation still running on the shine, so that two do not fight over its scale.
        // The shine then grows to 4, shrinks to 2 and hides after 0.6 seconds in all.
        engine::Tweens::Kill(&t);
        t.SetLocalScale(engine::Vector3::One());
        // The callback runs after this method has returned, when the card may be gone, so it holds
        // a checked reference instead of the raw pointer.
        const engine::Ref<engine::GameObject> held(shine);
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(t, 4.0f, 0.3f))
            .Append(engine::Tweens::Scale(t, 2.0f, 0.3f))
            .AppendCallback([held] {
                if (engine::GameObject* s = held.Get()) s->SetActive(false);
            })
            .SetTarget(&t);
    }
    // Marked before the flat picture is created, so the picture is initialised from the
    // butterfly's updated state.
    _butterfly->SetSeenLevel(true);
    if (!_hevButt) return;
    engine::GameObject* flat = engine::Instantiate(_hevButt->Prefab2D().Path, container);
    if (auto* image = flat ? flat->GetComponent<HeavenButterflySpriteImage>() : nullptr) image->Init(_butterfly);
}

void WindowHeavenCollectionItem::Release() {
    HeavenButterflySpriteRender* but = _but.Get();
    if (!but) return;
    but->Release();
    // Taken out of the card first, so that clearing or destroying the card does not cut the flight
    // short.
    but->GetTransform().SetParent(nullptr, true);
    but->DisableRotation(false);
    engine::Destroy(&but->GetGameObject(), FlyOffLife);
}
