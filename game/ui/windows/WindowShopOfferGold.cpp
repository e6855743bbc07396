/*
 * Shows a gold offer: the title is set from the player's progress before an offer is chosen, and
 * the pack is read back from the cell.
 */
#include "game/ui/windows/WindowShopOfferGold.h"

#include "game/profile/ProfilerController.h"
#include "game/profile/Stage.h"
#include "game/ui/windows/LocalizedText.h"

std::shared_ptr<ShopPack> WindowShopOfferGold::KeptPack() const {
    const WindowShopItemGold* cell = _gold.Get();
    return cell ? cell->Pack() : nullptr;
}

void WindowShopOfferGold::OnClickBuy() { OnClickBuy(KeptPack()); }

void WindowShopOfferGold::BeforeChoosing() {
    const Core::Profile::Player* player = ProfilerController::Current();
    const Core::Profile::Stage* last = player ? player->Progress.LastCompletedStage() : nullptr;
    // A last completed stage with Number 3 gives 5. Without a player or a completed stage it is 2,
    // the same as for Number 0.
    const int stage = last ? last->Number + 2 : 2;
    SetLocalizedFormat(_title.Get(), "window_shop_offer_gold_1", std::to_string(stage), false);
}
