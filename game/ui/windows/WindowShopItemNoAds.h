/*
 * Declares a cell with just a title and a price, both set by Init, whose click goes to the base
 * class.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/WindowShopItem.h"

/// The shop's fixed no-ads cell.
class WindowShopItemNoAds : public WindowShopItem {
public:
    void Init(std::shared_ptr<ShopPack> pack, OnClickAction onClick);
    void OnClick() { RunClick(); }

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_price", _price);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _price;
};
