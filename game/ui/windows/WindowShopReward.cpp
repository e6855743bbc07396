/*
 * Rebuilds the reward list on each Init: old cells are cleared, each item's look is found by its
 * type in the common data, and a cell made from the shared template is filled with it. The root's
 * scale effect starts once the cells are in place.
 */
#include "game/ui/windows/WindowShopReward.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "game/core/utils/Utils.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/windows/PopScale.h"
#include "game/ui/windows/PurchaseRewardPreviewItem.h"

void WindowShopReward::Init(const std::vector<PurchaseContainer>& items) {
    engine::RectTransform* container = _container.Get();
    if (container) Utils::ClearChildObjects(*container);
    const CommonData& common = Manager<ProviderManager>::Instance()->Data().CommonData();
    for (const PurchaseContainer& item : items) {
        const CommonData::PurchaseRewardPreview* preview = common.GetPurchasePreview(item.Type);
        // Checked before the cell is made, so a kind without a look leaves no blank cell behind.
        if (!preview) continue;
        engine::GameObject* cell = engine::Instantiate(common.PurchasePreviewItemTemplate(), container);
        if (PurchaseRewardPreviewItem* view = cell ? cell->GetComponent<PurchaseRewardPreviewItem>() : nullptr)
            view->Init(item.Count, preview->Picture, preview->Background, item.Type == PurchaseType::Chest, false);
    }
    if (engine::GameObject* root = _root.Get()) PopScale(root->GetTransform(), 0.8f, 1.2f);
}
