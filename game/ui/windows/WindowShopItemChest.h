#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/ui/windows/WindowShopItem.h"

struct CurrencyChangeEvent;

/// A chest priced in gems: its price turns red while the wallet cannot pay it, and a click
/// that can pay opens the chest window, which buys the pack once the chest has opened.
class WindowShopItemChest : public WindowShopItem {
public:
    void Start() override;
    void OnDestroy() override;
    void Init(std::shared_ptr<ShopPack> pack);
    void OnClick();
    /// The chest window's action: the gems are taken and the chest's contents granted.
    void Open();

    template <class V>
    void Fields(V& v) {
        v("_backGround", _backGround);
        v("_picture", _picture);
        v("_price", _price);
        v("_title", _title);
    }

private:
    void ColorPrice();
    void OnCurrencyChange(const CurrencyChangeEvent&) { ColorPrice(); }
    bool IsCanBuy() const;
    static void Buy(const std::shared_ptr<ShopPack>& pack);

    engine::Ref<engine::Image> _backGround;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Text> _title;
    std::unique_ptr<EventsSubscriber<WindowShopItemChest>> _subscriber;
};
