#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/profile/data/ShopPack.h"

namespace Core::Profile {
class Timer;
}
struct SecondsTickEvent;
struct ShopBuyShopPackEvent;

/// The home badge of the timed no-ads offer: shown with its countdown during the first hour of
/// each offer period, hidden for the rest of it, and gone for good once either pack is bought.
class HomeAdsOffer : public engine::Behaviour {
public:
    void OnTick();
    void OnBuyShopPack(const ShopBuyShopPackEvent& e);
    /// The offer window, whose countdown follows the same timer.
    void Buy();

    template <class V>
    void Fields(V& v) {
        v("_pack", _pack);
        v("_packSecond", _packSecond);
        v("_title", _title);
        v("_root", _root);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnSecondsTick(const SecondsTickEvent&) { OnTick(); }
    bool IsOurs(const ShopPack* pack) const;
    void ShowRoot(bool show);

    std::shared_ptr<ShopPack> _pack;
    std::shared_ptr<ShopPack> _packSecond;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _root;
    std::shared_ptr<Core::Profile::Timer> _timer;
    std::unique_ptr<EventsSubscriber<HomeAdsOffer>> _subscriber;
};
