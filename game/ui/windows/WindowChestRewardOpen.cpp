/*
 * Fills a container with preview cells for the rewards of the reward chest, then pops the root.
 * The type of a reward finds its picture and background in the common data; a reward with no
 * preview there gets no cell.
 */
#include "game/ui/windows/WindowChestRewardOpen.h"

#include "engine/assets/Template.h"
#include "game/core/utils/Utils.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/windows/PopScale.h"
#include "game/ui/windows/PurchaseRewardPreviewItem.h"

void WindowChestRewardOpen::Init() {
    engine::RectTransform* container = _container.Get();
    // Old cells go first, so a second Init does not list the rewards twice.
    if (container) Utils::ClearChildObjects(*container);
    const Data::Data& data = Manager<ProviderManager>::Instance()->Data();
    const CommonData& common = data.CommonData();
    for (const PurchaseContainer& reward : data.RewardChest().Rewards()) {
        // A chest among the rewards is not listed.
        if (reward.Type == PurchaseType::Chest) continue;
        const CommonData::PurchaseRewardPreview* preview = common.GetPurchasePreview(reward.Type);
        if (!preview || !container) continue;
        engine::GameObject* cell = engine::Instantiate(common.PurchasePreviewItemTemplate(), container);
        if (auto* item = cell ? cell->GetComponent<PurchaseRewardPreviewItem>() : nullptr)
            item->Init(reward.Count, preview->Picture, preview->Background, false, false);
    }
    if (engine::RectTransform* root = _root.Get()) PopScale(*root, 0.8f, 1.2f);
}
