#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/ui/windows/VideoCompletedListener.h"
#include "game/ui/windows/WindowShopItem.h"

struct EventFruitChangeSkinEvent;

/// A fruit-skin pack: locked until its stage, bought once (at a price a rewarded video may
/// discount once), then worn or taken off with the equip button.
class WindowShopItemFruitSkin : public WindowShopItem {
public:
    void OnDestroy() override;
    void Init(std::shared_ptr<ShopPack> pack, OnClickAction onClick);
    /// Buys through the callback, at the discounted price.
    void OnClick() { RunClick(); }
    /// A rewarded video that unlocks the pack's discount.
    void OnClickAds();
    /// Wears the pack's skins, or takes every worn skin off when they are worn.
    void OnClickEquip();

    /// The price shown: the first local price less the unlocked discount, at least 0.
    static int ReducedPrice(const ShopPack& pack, float sale);

    template <class V>
    void Fields(V& v) {
        v("_levelRequirementNotice", _levelRequirementNotice);
        v("_levelRequirementNoticeTitle", _levelRequirementNoticeTitle);
        v("_back", _back);
        v("_priceContainer", _priceContainer);
        v("_equipButton", _equipButton);
        v("_buttonBuy", _buttonBuy);
        v("_buttonAds", _buttonAds);
        v("_title", _title);
        v("_price", _price);
        v("_sale", _sale);
        v("_image", _image);
    }

private:
    void OnChangeSkin(const EventFruitChangeSkinEvent&);
    void UnlockSale();

    engine::Ref<engine::GameObject> _levelRequirementNotice;
    engine::Ref<engine::Text> _levelRequirementNoticeTitle;
    engine::Ref<engine::GameObject> _back;
    engine::Ref<engine::GameObject> _priceContainer;
    engine::Ref<engine::GameObject> _equipButton;
    engine::Ref<engine::GameObject> _buttonBuy;
    engine::Ref<engine::GameObject> _buttonAds;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Text> _sale;
    engine::Ref<engine::Image> _image;
    std::unique_ptr<EventsSubscriber<WindowShopItemFruitSkin>> _subscriber;
    VideoCompletedListener _videoCompleted;
};
