/*
 * Draws a chest cell and starts its purchase. Init fills in the look and the gem price, and
 * ColorPrice repeats the affordability check on every currency event received after Start. A click
 * that passes the same check hands the chest window a callback, and that callback buys the pack
 * through the shop controller.
 */
#include "game/ui/windows/WindowShopItemChest.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ShopController.h"
#include "game/ui/windows/LocalizedText.h"
#include "game/ui/windows/ShopCellLook.h"
#include "game/ui/windows/WindowChestOpen.h"

void WindowShopItemChest::Init(std::shared_ptr<ShopPack> pack) {
    // No click callback is kept, so RunClick does nothing in this cell; OnClick takes its place.
    Keep(std::move(pack), nullptr);
    if (!_pack) return;
    if (const auto* chest = dynamic_cast<const ShopPackChest*>(_pack.get()))
        if (engine::Image* back = _backGround.Get()) back->SetSprite(chest->Background());
    std::string price;
    // The first gem entry is the price shown: with 500 gold and 80 gems the text is "80". Without
    // a gem entry the text is empty.
    for (const CurrencyContainer& local : _pack->LocalPrice())
        if (local.Type == WalletCurrencyType::Gem) {
            price = std::to_string(local.Amount);
            break;
        }
    if (engine::Text* text = _price.Get()) text->SetText(price);
    SetLocalizedText(_title.Get(), _pack->Id());
    SetPictureNativeSize(_picture.Get(), _pack->Picture());
    ColorPrice();
}

void WindowShopItemChest::Start() {
    _subscriber = std::make_unique<EventsSubscriber<WindowShopItemChest>>(this);
    _subscriber->Subscribe(EventHandler<CurrencyChangeEvent>::Bind<&WindowShopItemChest::OnCurrencyChange>(this));
}

void WindowShopItemChest::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    WindowShopItem::OnDestroy();
}

// A missing pack or controller counts as unaffordable: the price is red and clicks are ignored.
bool WindowShopItemChest::IsCanBuy() const {
    const ShopController* shop = ShopController::Find();
    return _pack && shop && shop->IsCanBuy(*_pack);
}

void WindowShopItemChest::ColorPrice() {
    if (engine::Text* price = _price.Get())
        price->SetColor(IsCanBuy() ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
}

void WindowShopItemChest::OnClick() {
    if (!IsCanBuy()) return;
    if (WindowChestOpen* chest = Manager<WindowManager>::Instance()->TryShow<WindowChestOpen>())
        // The pack itself is kept: a shop refilled meanwhile has made new cells.
        chest->Init(_pack->Id(), [pack = _pack] { Buy(pack); });
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("chest_open");
}

void WindowShopItemChest::Open() { Buy(_pack); }

// Static, so the chest window's callback needs no living cell.
void WindowShopItemChest::Buy(const std::shared_ptr<ShopPack>& pack) {
    if (ShopController* shop = ShopController::Find()) shop->BuyShopPack(pack);
}
