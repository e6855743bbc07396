/*
 * Sells one preset pack under a running countdown. Start writes the price, subscribes to the clock
 * and purchase events and keeps the player's offer timer; after that each second's event rewrites
 * the countdown.
 */
#include "game/ui/windows/WindowNoAdsSpecialOffer.h"

#include "game/core/events/ClockEvents.h"
#include "game/core/time/TimeHelper.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/ShopController.h"
#include "game/profile/TimerCounter.h"

void WindowNoAdsSpecialOffer::Start() {
    if (const ShopController* shop = ShopController::Find())
        if (engine::Text* price = _price.Get(); price && _pack) price->SetText(shop->GetProductPriceString(*_pack));
    _subscriber = std::make_unique<EventsSubscriber<WindowNoAdsSpecialOffer>>(this);
    _subscriber->Subscribe(EventHandler<SecondsTickEvent>::Bind<&WindowNoAdsSpecialOffer::OnSecondsTick>(this));
    _subscriber->Subscribe(EventHandler<ShopBuyShopPackEvent>::Bind<&WindowNoAdsSpecialOffer::OnBuyShopPack>(this));
    const Core::Profile::Player* player = ProfilerController::Current();
    _timer = player ? player->TimerCounter.GetTimer(TimerType::NoAdsOffer) : nullptr;
    // Fills the countdown now instead of leaving it until the first second's event.
    OnTick();
}

void WindowNoAdsSpecialOffer::OnTick() {
    // Without a player or an offer timer the label keeps its text.
    if (!_timer) return;
    // With 345600 seconds left, the full four days, the label gets 3600, one hour; at 342000 left
    // it gets 0.
    if (engine::Text* title = _timerTitle.Get())
        title->SetText(TimeHelper::FormatTimeLeftNumber(_timer->TimeLeft() - CountdownStart, true, false));
}

void WindowNoAdsSpecialOffer::OnBuyShopPack(const ShopBuyShopPackEvent& e) {
    // Ids are compared, so buying a different pack leaves this offer open.
    if (e.Pack && _pack && e.Pack->Id() == _pack->Id()) Close();
}

void WindowNoAdsSpecialOffer::OnClick() {
    if (ShopController* shop = ShopController::Find()) shop->BuyShopPack(_pack);
}

void WindowNoAdsSpecialOffer::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    WindowBase::OnDestroy();
}
