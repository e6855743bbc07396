/*
 * Fills the cell with the price the shop controller gives for the pack and a title looked up by
 * the pack's id; without a controller the title is still set.
 */
#include "game/ui/windows/WindowShopItemNoAds.h"

#include "game/profile/ShopController.h"
#include "game/ui/windows/LocalizedText.h"

void WindowShopItemNoAds::Init(std::shared_ptr<ShopPack> pack, OnClickAction onClick) {
    Keep(std::move(pack), std::move(onClick));
    if (!_pack) return;
    if (const ShopController* shop = ShopController::Find())
        if (engine::Text* price = _price.Get()) price->SetText(shop->GetProductPriceString(*_pack));
    SetLocalizedText(_title.Get(), _pack->Id());
}
