/*
 * Draws a gem cell and runs its two ways of buying. Redraw reads the purchase record again and
 * shows the video progress with the buy or ads part. OnClick either buys at once or goes to Ads,
 * whose reward callback counts the video in the profile and buys when the count is reached.
 */
#include "game/ui/windows/WindowShopItemGems.h"

#include "game/profile/ProfilerController.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/windows/ShopCellLook.h"

namespace {
Core::Profile::Shop* ProfileShop() {
    Core::Profile::Player* player = ProfilerController::Current();
    return player ? &player->Shop : nullptr;
}
}  // namespace

void WindowShopItemGems::Init(std::shared_ptr<ShopPack> pack, OnClickAction onClick) {
    Keep(std::move(pack), std::move(onClick));
    Redraw();
}

// A pack that is not a ShopPackCurrency needs 0 videos.
int WindowShopItemGems::AdsRequire() const {
    const auto* currency = dynamic_cast<const ShopPackCurrency*>(_pack.get());
    return currency ? currency->AdsRequire() : 0;
}

int WindowShopItemGems::Watched() const { return _purchase ? _purchase->AdsShower : 0; }

void WindowShopItemGems::Redraw() {
    if (!_pack) return;
    const Core::Profile::Shop* shop = ProfileShop();
    // Looked up on each redraw, so a record created by SetAds since the last one is picked up.
    _purchase = shop ? shop->GetPurchase(_pack->Id()) : nullptr;
    if (engine::Text* progress = _adsTitle.Get())
        progress->SetText(std::to_string(Watched()) + "/" + std::to_string(AdsRequire()));
    if (engine::GameObject* buy = _buy.Get()) buy->SetActive(_pack->RealPurchase());
    if (engine::GameObject* ads = _ads.Get()) ads->SetActive(!_pack->RealPurchase());
    ShopCurrencyLook{_title.Get(),   _price.Get(), _image.Get(), _saleLabel.Get(), _oldPriceContainer.Get(),
                     _oldPrice.Get()}
        .Draw(*_pack);
}

void WindowShopItemGems::OnClick() {
    if (!_pack) return;
    if (_pack->RealPurchase()) {
        RunClick();
        return;
    }
    // A pack without a record goes to a video even if it needs 0. A count already reached buys
    // without another video and starts again from 0.
    if (!_purchase || Watched() < AdsRequire()) {
        Ads();
        return;
    }
    RunClick();
    if (Core::Profile::Shop* shop = ProfileShop()) shop->SetAds(_pack->Id(), 0);
    Redraw();
}

void WindowShopItemGems::Ads() {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    ads->ShowRewardVideo("", [self = engine::Ref<WindowShopItemGems>(this)] {
        WindowShopItemGems* cell = self.Get();
        Core::Profile::Shop* shop = ProfileShop();
        if (!cell || !cell->_pack || !shop) return;
        const std::string id = cell->_pack->Id();
        const auto before = shop->GetPurchase(id);
        // No record counts as 0 videos. With 3 needed and 2 recorded, this stores 3, the pack is
        // bought, the count returns to 0 and Redraw shows "0/3".
        shop->SetAds(id, (before ? before->AdsShower : 0) + 1);
        const auto after = shop->GetPurchase(id);
        if (after && after->AdsShower >= cell->AdsRequire()) {
            cell->RunClick();
            shop->SetAds(id, 0);
        }
        cell->Redraw();
    });
}
