/*
 * Draws a fruit-skin cell in one of three states: bought with an equip button, locked with a stage
 * notice, or on sale with a buy button and perhaps a video button. Init works the state out afresh
 * from the player's profile, so UnlockSale and OnChangeSkin simply run it again with the same pack
 * and callback. The discount lives in the purchase record, not in the cell.
 */
#include "game/ui/windows/WindowShopItemFruitSkin.h"

#include <algorithm>
#include <cmath>

#include "game/core/audio/AudioManager.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/windows/LocalizedText.h"
#include "game/ui/windows/ShowObject.h"

// `sale` is a fraction and the result is rounded down: 250 at 0.25 gives 187.5, shown as 187. A
// sale above 1 gives 0, and so does a pack with no local price.
int WindowShopItemFruitSkin::ReducedPrice(const ShopPack& pack, float sale) {
    if (pack.LocalPrice().empty()) return 0;
    const auto amount = static_cast<float>(pack.LocalPrice().front().Amount);
    return std::max(0, static_cast<int>(std::floor(amount - sale * amount)));
}

void WindowShopItemFruitSkin::Init(std::shared_ptr<ShopPack> pack, OnClickAction onClick) {
    Keep(std::move(pack), std::move(onClick));
    // Init runs again on every redraw, so the subscription is made just once.
    if (!_subscriber) {
        _subscriber = std::make_unique<EventsSubscriber<WindowShopItemFruitSkin>>(this);
        _subscriber->Subscribe(
            EventHandler<EventFruitChangeSkinEvent>::Bind<&WindowShopItemFruitSkin::OnChangeSkin>(this));
    }
    const auto* skin = dynamic_cast<const ShopPackFruitSkin*>(_pack.get());
    Core::Profile::Player* player = ProfilerController::Current();
    // A pack of another type, a null pack or no current player leaves the cell as it was.
    if (!skin || !player) return;
    // The label shows the pack's offered discount, 0.25 as "25%", whether or not it has been
    // unlocked.
    if (engine::Text* sale = _sale.Get())
        sale->SetText(std::to_string(static_cast<int>(std::lround(_pack->Sale() * 100.0f))) + "%");
    const bool equipped = player->FruitProgress.IsEquip(*skin);
    const auto purchase = player->Shop.GetPurchase(_pack->Id());
    const bool bought = purchase && purchase->Brought;
    ShowObject(_priceContainer.Get(), !bought);
    // The price uses the recorded discount: a pack of 100 with a 0.5 sale shows 100 before the
    // video and 50 after it.
    const float recordSale = purchase ? purchase->Sale : 0.0f;
    const int price = ReducedPrice(*_pack, recordSale);
    if (price == 0) SetLocalizedText(_price.Get(), "free");
    else if (engine::Text* text = _price.Get()) text->SetText(std::to_string(price));
    SetLocalizedText(_title.Get(), _pack->Id());
    if (engine::Image* image = _image.Get()) image->SetSprite(_pack->Picture());
    ShowObject(_buttonAds.Get(), false);
    ShowObject(_buttonBuy.Get(), false);
    ShowObject(_levelRequirementNotice.Get(), false);
    ShowObject(_equipButton.Get(), false);
    ShowObject(_back.Get(), equipped);
    // Bought is tested before the requirement, so an owned skin can be worn even if its
    // requirement is not met.
    if (bought) {
        ShowObject(_equipButton.Get(), true);
        return;
    }
    if (!player->Shop.CheckShopPackRequirement(*_pack)) {
        const auto& requirements = _pack->Requirements();
        const auto stage = std::find_if(requirements.begin(), requirements.end(),
                                        [](const auto& r) { return r.Type == RequirementType::Stage; });
        // When the pack has no stage requirement to name, the cell stays without a notice or
        // button.
        if (stage == requirements.end()) return;
        if (engine::Image* image = _image.Get()) image->SetSprite(skin->LockPicture());
        ShowObject(_levelRequirementNotice.Get(), true);
        SetLocalizedFormat(_levelRequirementNoticeTitle.Get(), "window_shop_item_fruit_skin_need_stage",
                           std::to_string(stage->Amount + 2));
        return;
    }
    // The video is offered while no discount is recorded, the price is above 0 and the pack has a
    // discount to give.
    ShowObject(_buttonAds.Get(), (!purchase || purchase->Sale <= 0) && price > 0 && _pack->Sale() > 0);
    ShowObject(_buttonBuy.Get(), true);
}

// Init takes its parameters by value, so the members are copied before Keep moves the copies back
// into them.
void WindowShopItemFruitSkin::OnChangeSkin(const EventFruitChangeSkinEvent&) { Init(_pack, _onClick); }

void WindowShopItemFruitSkin::UnlockSale() {
    Core::Profile::Player* player = ProfilerController::Current();
    if (!player || !_pack) return;
    // The record is written first because Init reads the discount back from it.
    player->Shop.SetSale(_pack->Id(), _pack->Sale());
    Init(_pack, _onClick);
}

void WindowShopItemFruitSkin::OnClickAds() {
    // The discount is granted by the video's own completion only; the event merely lets go.
    _videoCompleted.Listen([self = engine::Ref<WindowShopItemFruitSkin>(this)](AdSource, AdType, bool) {
        if (WindowShopItemFruitSkin* cell = self.Get()) cell->_videoCompleted.Remove();
    });
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    ads->ShowRewardVideo("", [self = engine::Ref<WindowShopItemFruitSkin>(this)] {
        if (WindowShopItemFruitSkin* cell = self.Get()) cell->UnlockSale();
    });
}

void WindowShopItemFruitSkin::OnClickEquip() {
    const auto* skin = dynamic_cast<const ShopPackFruitSkin*>(_pack.get());
    Core::Profile::Player* player = ProfilerController::Current();
    if (!skin || !player) return;
    // The click is a toggle. Nothing is redrawn here; the cell redraws on
    // EventFruitChangeSkinEvent.
    if (player->FruitProgress.IsEquip(*skin)) {
        player->FruitProgress.RemoveSkin();
        return;
    }
    player->FruitProgress.SetSkin(skin->Skins());
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("level_bonus_completed");
}

void WindowShopItemFruitSkin::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    _videoCompleted.Remove();
    WindowShopItem::OnDestroy();
}
