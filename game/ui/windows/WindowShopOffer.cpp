/*
 * Runs a shop-offer window from choosing an offer to closing. Initialize empties the container,
 * listens for purchases, lets the subclass prepare, and shows the first offer whose pack TakesPack
 * accepts. Buying goes through the shop controller; the window closes on the purchase event, not
 * on the click.
 */
#include "game/ui/windows/WindowShopOffer.h"

#include "game/core/utils/Utils.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/Shop.h"
#include "game/profile/ShopController.h"
#include "game/ui/widgets/NotificationController.h"

void WindowShopOffer::Initialize(const std::vector<std::shared_ptr<Core::Profile::Offer>>& newOffers) {
    if (engine::RectTransform* container = _container.Get()) Utils::ClearChildObjectsImmidiately(*container);
    if (!_subscriber) _subscriber = std::make_unique<EventsSubscriber<WindowShopOffer>>(this);
    // Dropping the old subscriptions first leaves a single purchase handler when Initialize runs
    // again.
    _subscriber->UnSubscribeAll();
    _subscriber->Subscribe(EventHandler<ShopBuyShopPackEvent>::Bind<&WindowShopOffer::OnBuyShopPack>(this));
    BeforeChoosing();
    std::shared_ptr<Core::Profile::Offer> chosen;
    for (const auto& offer : newOffers) {
        // A null offer, or one without static data, gives a null pack and is passed over.
        const auto& pack = offer && offer->Static ? offer->Static->Pack() : nullptr;
        if (pack && TakesPack(*pack)) {
            chosen = offer;
            break;
        }
    }
    if (!chosen) {
        Close();
        return;
    }
    ShowPack(chosen->Static->Pack());
    chosen->AddCount(1);
    if (NotificationController* notifications = NotificationController::Find())
        if (const auto badge = notifications->GetNotification(NotificationType::Shop)) badge->Reset();
}

void WindowShopOffer::OnClickBuy(const std::shared_ptr<ShopPack>& pack) {
    if (ShopController* shop = ShopController::Find()) shop->BuyShopPack(pack);
}

void WindowShopOffer::OnBuyShopPack(const ShopBuyShopPackEvent& e) {
    const std::shared_ptr<ShopPack> kept = KeptPack();
    // Packs are compared by id, so the event may carry another object for the same pack.
    if (kept && e.Pack && e.Pack->Id() == kept->Id()) Close();
}

void WindowShopOffer::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    WindowBase::OnDestroy();
}
