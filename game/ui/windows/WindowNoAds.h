#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/windows/WindowBase.h"

class ShopPack;
struct ShopBuyShopPackEvent;

/// The no-ads pack, offered at the start of the levels the shop table lists; closes once a
/// no-ads pack is bought, and at once when the table has none.
class WindowNoAds : public WindowBase {
public:
    void Start() override;
    void OnDestroy() override;
    void OnShow(const WindowShowSettings& settings) override;
    void OnClickBuy();

    const std::shared_ptr<ShopPack>& Pack() const { return _pack; }

    template <class V>
    void Fields(V& v) {
        v("_price", _price);
    }

private:
    void OnBuyShopPack(const ShopBuyShopPackEvent& e);

    engine::Ref<engine::Text> _price;
    std::unique_ptr<EventsSubscriber<WindowNoAds>> _subscriber;
    std::shared_ptr<ShopPack> _pack;
};
