/*
 * Fills a reward cell in one call and lets its tick and shine be switched later without drawing
 * the rest again. Parts that are not set are skipped.
 */
#include "game/ui/windows/PurchaseRewardPreviewItem.h"

#include "engine/core/GameObject.h"
#include "game/ui/windows/PopScale.h"
#include "game/ui/windows/RewardSprites.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}
}  // namespace

void PurchaseRewardPreviewItem::Init(int count, const std::string& picture, const std::string& background,
                                     bool isComplete, bool showShine) {
    SetShown(_complete, isComplete);
    if (engine::Text* title = _title.Get()) title->SetText(PlusCount(count));
    SetShown(_shine, showShine);
    ShowSpriteOrHide(_picture.Get(), picture);
    // An empty path disables just the background image, not its object as for the picture, so
    // whatever hangs under the background stays active.
    ShowSpriteOrDisable(_background.Get(), background);
}

void PurchaseRewardPreviewItem::ShowShine() { SetShown(_shine, true); }

void PurchaseRewardPreviewItem::UnComplete() { SetShown(_complete, false); }

void PurchaseRewardPreviewItem::Complete(bool withAnim) {
    SetShown(_complete, true);
    // The arrow jumps to 0.3, swells to 1.4 and settles at 1.
    if (engine::GameObject* arrow = _completeArrow.Get(); arrow && withAnim)
        PopScale(arrow->GetTransform(), 0.3f, 1.4f);
}
