/*
 * Offers the first no-ads pack of the shop data. OnShow picks it and writes its price, and
 * OnClickBuy hands it to the shop. The click itself does not close the window; the purchase event
 * that Start subscribes to does.
 */
#include "game/ui/windows/WindowNoAds.h"

#include "game/profile/ProfileEvents.h"
#include "game/profile/ShopController.h"
#include "game/profile/data/ProviderManager.h"

void WindowNoAds::OnShow(const WindowShowSettings& settings) {
    WindowBase::OnShow(settings);
    const auto packs =
        Manager<ProviderManager>::Instance()->Data().ShopData().GetPackByType<ShopPack>(ShopPackType::NoAds);
    // Picked anew at each show, and before the price, which is read from the pack.
    _pack = packs.empty() ? nullptr : packs.front();
    if (!_pack) {
        Close();
        return;
    }
    if (const ShopController* shop = ShopController::Find())
        if (engine::Text* price = _price.Get()) price->SetText(shop->GetProductPriceString(*_pack));
}

void WindowNoAds::Start() {
    _subscriber = std::make_unique<EventsSubscriber<WindowNoAds>>(this);
    _subscriber->Subscribe(EventHandler<ShopBuyShopPackEvent>::Bind<&WindowNoAds::OnBuyShopPack>(this));
}

void WindowNoAds::OnBuyShopPack(const ShopBuyShopPackEvent& e) {
    // Another no-ads pack than the one shown closes the window too.
    if (e.Pack && e.Pack->Type() == ShopPackType::NoAds) Close();
}

void WindowNoAds::OnClickBuy() {
    if (ShopController* shop = ShopController::Find()) shop->BuyShopPack(_pack);
}

void WindowNoAds::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    WindowBase::OnDestroy();
}
