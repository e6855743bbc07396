/*
 * Drives the home badge of a timed offer from a profile timer. Start listens for purchases, then
 * for second ticks unless a pack is already owned, and each tick decides from the time left
 * whether the badge shows. Buying either pack ends the ticking and hides the badge.
 */
#include "game/meta/home/HomeAdsOffer.h"

#include "game/core/events/ClockEvents.h"
#include "game/core/time/TimeHelper.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/TimerCounter.h"
#include "game/ui/windows/WindowNoAdsSpecialOffer.h"

void HomeAdsOffer::Start() {
    _subscriber = std::make_unique<EventsSubscriber<HomeAdsOffer>>(this);
    _subscriber->Subscribe(EventHandler<ShopBuyShopPackEvent>::Bind<&HomeAdsOffer::OnBuyShopPack>(this));
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    // One owned pack is enough to hide the badge, and returning here means no tick can show it
    // again.
    for (const ShopPack* pack : {_pack.get(), _packSecond.get()})
        if (pack && player->Shop.GetPurchase(pack->Id())) {
            ShowRoot(false);
            return;
        }
    _subscriber->Subscribe(EventHandler<SecondsTickEvent>::Bind<&HomeAdsOffer::OnSecondsTick>(this));
    _timer = player->TimerCounter.GetTimer(TimerType::NoAdsOffer);
    // A period that ran out before this start begins afresh, so the first tick already sees a full
    // one.
    if (_timer && _timer->TimeLeft() <= 0) _timer->Restart();
    OnTick();
}

void HomeAdsOffer::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    Behaviour::OnDestroy();
}

void HomeAdsOffer::ShowRoot(bool show) {
    if (engine::GameObject* root = _root.Get()) root->SetActive(show);
}

void HomeAdsOffer::OnTick() {
    if (!_timer) return;
    const long long left = _timer->TimeLeft();
    // The badge shows while more than CountdownStart is left, and its title counts down to that
    // mark: 90 above it displays 90 seconds. From the mark down to zero the badge is hidden.
    if (left > WindowNoAdsSpecialOffer::CountdownStart) {
        ShowRoot(true);
        if (engine::Text* title = _title.Get())
            title->SetText(
                TimeHelper::FormatTimeLeftNumber(left - WindowNoAdsSpecialOffer::CountdownStart, true, false));
        return;
    }
    if (left > 0) {
        ShowRoot(false);
        return;
    }
    ShowRoot(true);
    // The next period starts at once; the title gets its new countdown on the following tick.
    _timer->Restart();
}

bool HomeAdsOffer::IsOurs(const ShopPack* pack) const {
    if (!pack) return false;
    // Packs are matched by id, since the event may carry a different object for the same pack.
    return (_pack && pack->Id() == _pack->Id()) || (_packSecond && pack->Id() == _packSecond->Id());
}

void HomeAdsOffer::OnBuyShopPack(const ShopBuyShopPackEvent& e) {
    if (!IsOurs(e.Pack.get())) return;
    if (_subscriber) _subscriber->UnSubscribe(EventHandler<SecondsTickEvent>::Bind<&HomeAdsOffer::OnSecondsTick>(this));
    // Without a timer OnTick returns early, so a direct call cannot bring the badge back either.
    _timer = nullptr;
    ShowRoot(false);
}

void HomeAdsOffer::Buy() { Manager<WindowManager>::Instance()->TryShow<WindowNoAdsSpecialOffer>(); }
