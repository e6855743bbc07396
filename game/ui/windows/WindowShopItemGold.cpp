/*
 * Stores the pack and the click callback, then has ShopCurrencyLook draw the pack into the cell's
 * widgets; a null pack draws nothing.
 */
#include "game/ui/windows/WindowShopItemGold.h"

#include "game/ui/windows/ShopCellLook.h"

void WindowShopItemGold::Init(std::shared_ptr<ShopPack> pack, OnClickAction onClick) {
    Keep(std::move(pack), std::move(onClick));
    if (!_pack) return;
    ShopCurrencyLook{_title.Get(),   _price.Get(), _image.Get(), _saleLabel.Get(), _oldPriceContainer.Get(),
                     _oldPrice.Get()}
        .Draw(*_pack);
}
