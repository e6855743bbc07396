#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/windows/WindowBase.h"
#include "game/profile/data/ShopPack.h"

namespace Core::Profile {
class Timer;
}
struct SecondsTickEvent;
struct ShopBuyShopPackEvent;

/// The no-ads pack with the countdown of the first hour of the player's four-day no-ads offer
/// period; closes once its pack is bought.
class WindowNoAdsSpecialOffer : public WindowBase {
public:
    void Start() override;
    void OnDestroy() override;
    /// The offer's period less the hour that the countdown shows.
    static constexpr long long CountdownStart = 342000;

    const std::shared_ptr<ShopPack>& Pack() const { return _pack; }
    void OnClick();
    void OnTick();

    template <class V>
    void Fields(V& v) {
        v("_pack", _pack);
        v("_timerTitle", _timerTitle);
        v("_price", _price);
    }

private:
    void OnSecondsTick(const SecondsTickEvent&) { OnTick(); }
    void OnBuyShopPack(const ShopBuyShopPackEvent& e);

    std::shared_ptr<ShopPack> _pack;
    engine::Ref<engine::Text> _timerTitle;
    engine::Ref<engine::Text> _price;
    std::shared_ptr<Core::Profile::Timer> _timer;
    std::unique_ptr<EventsSubscriber<WindowNoAdsSpecialOffer>> _subscriber;
};
