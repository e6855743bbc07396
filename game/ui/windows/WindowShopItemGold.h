/*
 * Declares the cell that shows a gold pack: Init stores the pack with its click callback and draws
 * it into the referenced widgets, and OnClick hands the click to the base class.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/WindowShopItem.h"

/// A gold pack of the shop and of the gold offer.
class WindowShopItemGold : public WindowShopItem {
public:
    void Init(std::shared_ptr<ShopPack> pack, OnClickAction onClick);
    void OnClick() { RunClick(); }

    template <class V>
    void Fields(V& v) {
        // A visitor knows each reference by its quoted name, so data that names these fields has
        // to use the same strings.
        v("_title", _title);
        v("_price", _price);
        v("_image", _image);
        v("_saleLabel", _saleLabel);
        v("_oldPriceContainer", _oldPriceContainer);
        v("_oldPrice", _oldPrice);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _saleLabel;
    engine::Ref<engine::GameObject> _oldPriceContainer;
    engine::Ref<engine::Text> _oldPrice;
};
