#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/WindowShopItem.h"

namespace Core::Profile {
class Purchase;
}

/// A gem pack: bought with real money, or by watching its number of rewarded videos, whose
/// progress the pack's purchase record keeps.
class WindowShopItemGems : public WindowShopItem {
public:
    void Init(std::shared_ptr<ShopPack> pack, OnClickAction onClick);
    /// A real-money pack is bought; otherwise a video is asked until enough were watched.
    void OnClick();
    /// One rewarded video toward the pack; the last one needed buys it.
    void Ads();

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_price", _price);
        v("_image", _image);
        v("_buy", _buy);
        v("_ads", _ads);
        v("_adsTitle", _adsTitle);
        v("_saleLabel", _saleLabel);
        v("_oldPriceContainer", _oldPriceContainer);
        v("_oldPrice", _oldPrice);
    }

private:
    int AdsRequire() const;
    int Watched() const;
    void Redraw();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _buy;
    engine::Ref<engine::GameObject> _ads;
    engine::Ref<engine::Text> _adsTitle;
    engine::Ref<engine::GameObject> _saleLabel;
    engine::Ref<engine::GameObject> _oldPriceContainer;
    engine::Ref<engine::Text> _oldPrice;
    std::shared_ptr<Core::Profile::Purchase> _purchase;
};
