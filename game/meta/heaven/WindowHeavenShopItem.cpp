/*
 * Shows one building in one of four states and handles the click that belongs to it. Init derives
 * the state from the price and the player's ownership, and each successful purchase or equip comes
 * back through Built, which plays a sound and runs Init again. Those actions can rebuild the
 * shop's list and destroy this very row, so the handlers reach it afterwards through a held
 * reference.
 */
#include "game/meta/heaven/WindowHeavenShopItem.h"

#include <string>

#include "game/core/audio/AudioManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/windows/WindowNotEnoughsGold.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(active);
}

int PriceOf(const Data::HeavenBuilding* building) {
    return Manager<ProviderManager>::Instance()->Data().HeavenData().GetBuildPrice(building);
}

}  // namespace

void WindowHeavenShopItem::Init(std::shared_ptr<Data::HeavenBuilding> building) {
    _building = std::move(building);
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!_building || !player) return;
    const auto owned = player->Heaven.GetBuilding(_building->Id());
    const int price = PriceOf(_building.get());
    if (engine::Text* title = _priceTitle.Get()) title->SetText(std::to_string(price));
    if (engine::Image* picture = _picture.Get()) picture->SetSprite(_building->Icon());
    // All four are hidden first because Init also runs on a row already in use; exactly one is
    // turned on below.
    for (const auto* obj : {&_buttonBuy, &_buttonAds, &_buttonEquip, &_equipCheck}) SetActive(*obj, false);
    if (!owned) {
        // A building not owned with a price of 0 offers the video, while one at 50 offers the gold
        // button.
        SetActive(price <= 0 ? _buttonAds : _buttonBuy, true);
        return;
    }
    if (owned->Equip) {
        if (engine::Image* background = _background.Get()) background->SetColor(_equipColor);
        SetActive(_equipCheck, true);
        return;
    }
    // Takes back the equipped tint when another building has replaced this one.
    if (engine::Image* background = _background.Get()) background->SetColor(engine::Color::White());
    SetActive(_buttonEquip, true);
}

void WindowHeavenShopItem::Built() {
    if (AudioManager* audio = Manager<AudioManager>::Instance())
        audio->PlayOneShotRandom({"heaven_build_1", "heaven_build_2", "heaven_build_3"});
    // Reads ownership again, so a bought row moves on to its equip button or its check.
    Init(_building);
}

void WindowHeavenShopItem::OnClickBuy() {
    Core::Profile::Player* player = ProfilerController::Current();
    if (!_building || !player) return;
    // Short of gold, the click ends in the not-enough-gold window and the purchase is not tried.
    if (!player->Wallet.Has(WalletCurrencyType::Gold, PriceOf(_building.get()))) {
        if (Manager<WindowManager>::IsExist()) Manager<WindowManager>::Instance()->TryShow<WindowNotEnoughsGold>();
        return;
    }
    // Held: the purchase's events rebuild the shop's rows, this one among them.
    const engine::Ref<WindowHeavenShopItem> self(this);
    // A local copy keeps the building alive through the purchase even if the row that owns it is
    // destroyed.
    const auto building = _building;
    if (!player->Heaven.BuyBuilding(building, true)) return;
    if (WindowHeavenShopItem* row = self.Get()) row->Built();
}

void WindowHeavenShopItem::OnClickAds() {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads || !_building) return;
    // The reward arrives later, when the shop may be closed, so the callback carries the building
    // itself and a checked reference to the row. The purchase goes through even if the row is
    // gone; only the sound and redraw are skipped.
    ads->ShowRewardVideo("000", [self = engine::Ref<WindowHeavenShopItem>(this), building = _building] {
        // Fetched anew, since the profile pointer from the time of the click could be out of date.
        Core::Profile::Player* player = ProfilerController::Current();
        if (!player || !player->Heaven.BuyBuilding(building, true)) return;
        if (WindowHeavenShopItem* row = self.Get()) row->Built();
    });
}

void WindowHeavenShopItem::OnClickEquip() {
    Core::Profile::Player* player = ProfilerController::Current();
    if (!_building || !player) return;
    // Equipping can refresh the shop as buying does, so the row is checked again before it is
    // redrawn.
    const engine::Ref<WindowHeavenShopItem> self(this);
    player->Heaven.EquipBuilding(_building->Id());
    if (WindowHeavenShopItem* row = self.Get()) row->Built();
}
