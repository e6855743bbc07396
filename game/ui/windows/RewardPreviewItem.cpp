/*
 * Fills a reward cell in two passes: first the title, count and picture common to all kinds, then
 * a branch on the kind that sets the border and may undo part of the first pass. A butterfly has
 * its picture replaced by an instantiated view.
 */
#include "game/ui/windows/RewardPreviewItem.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/windows/LocalizedText.h"
#include "game/ui/windows/RewardSprites.h"

void RewardPreviewItem::Init(const CommonData::PurchaseRewardPreview& preview, const PurchaseContainer& reward) {
    const std::string kind(ToString(preview.Type));
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    // The kind's name doubles as a locale key; without a manager or such a key, the reward's name
    // serves as the key instead.
    SetLocalizedText(_title.Get(), localization && localization->IsLocaleExist(kind) ? kind : reward.Name);
    if (engine::Text* count = _count.Get()) count->SetText(std::to_string(reward.Count == 0 ? 1 : reward.Count));
    ShowSpriteOrHide(_picture.Get(), preview.Picture);

    engine::Image* border = _borderBackground.Get();
    const int type = static_cast<int>(preview.Type);
    if (preview.Type == PurchaseType::Gold || preview.Type == PurchaseType::Gem) {
        if (border) border->GetGameObject().SetActive(false);
    } else if (type >= static_cast<int>(PurchaseType::NoAds) && type <= static_cast<int>(PurchaseType::Chest)) {
        // This is a range test on the enum's numbers, so the order of PurchaseType matters: a kind
        // inserted between NoAds and Chest gets a border too. A kind outside every branch keeps
        // the border as it was.
        if (border) {
            border->GetGameObject().SetActive(true);
            border->SetSprite(preview.Background);
        }
    } else if (preview.Type == PurchaseType::ButterFly) {
        // Replaces the title set above, so a butterfly goes by its own name even when its kind has
        // a text.
        SetLocalizedText(_title.Get(), reward.Name);
        if (border) border->GetGameObject().SetActive(false);
        if (engine::Image* picture = _picture.Get()) picture->GetGameObject().SetActive(false);
        ShowButterfly(reward.Name);
    }
}

void RewardPreviewItem::ShowButterfly(const std::string& id) {
    const auto butterfly = Manager<ProviderManager>::Instance()->Data().HeavenData().GetButterfly(id);
    // The picture is already hidden here, so an unknown id leaves the cell with its title and
    // count.
    if (!butterfly) return;
    const engine::TemplateRef view = butterfly->Prefab2D();
    if (!view.IsSet() || !engine::Assets::Exists(view.Path)) {
        engine::Log::Warning("RewardPreviewItem: no butterfly view for " + id);
        return;
    }
    engine::Instantiate(view.Path, GetTransform().Position(), GetTransform().Rotation(), &GetTransform());
}
