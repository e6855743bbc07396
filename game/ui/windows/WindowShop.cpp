/*
 * Fills the shop's tabs with cells made from the shop table and switches between them. Init
 * subscribes to purchases, runs Fill and turns on the build's first toggle; Fill renews the no-ads
 * cell and then rebuilds the four lists, each inside FillSection so that one broken list does not
 * stop the others. OnTab reads the toggles, shows the matching list and animates the tab heights.
 * A buy click in a cell comes back through OnClickBuy to the shop controller, and OnBuyShopPack
 * updates the window when the purchase event arrives.
 */
#include "game/ui/windows/WindowShop.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ShopController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/widgets/NotificationController.h"
#include "game/ui/windows/ShowObject.h"
#include "game/ui/windows/WindowShopItemChest.h"
#include "game/ui/windows/WindowShopItemExp.h"
#include "game/ui/windows/WindowShopItemFruitSkin.h"
#include "game/ui/windows/WindowShopItemGems.h"
#include "game/ui/windows/WindowShopItemGold.h"

namespace {
// The provider manager must exist before any filling starts.
const ShopData& Table() { return Manager<ProviderManager>::Instance()->Data().ShopData(); }
bool IsGlobal() { return Manager<ProviderManager>::Instance()->Data().SettingsData().BuildType() == BuildType::Global; }

/// Empties a list now for its layout, the objects going at the end of the frame: a cell may
/// be the one whose click is running. `keep` (a list inside the list) stays.
void ClearList(engine::RectTransform* list, const engine::Transform* keep = nullptr) {
    if (!list) return;
    for (engine::Transform* child : list->Children()) {
        if (child == keep) continue;
        child->GetGameObject().SetActive(false);
        engine::Destroy(&child->GetGameObject());
    }
}

// A pack that is not a ShopPackCurrency counts as gold, so FillCurrency gives it a gold cell and
// the gem row in FillChests passes it over.
WalletCurrencyType CurrencyOf(const ShopPack& pack) {
    const auto* currency = dynamic_cast<const ShopPackCurrency*>(&pack);
    return currency ? currency->CurrencyType() : WalletCurrencyType::Gold;
}
}  // namespace

void WindowShop::Init() {
    if (!_subscriber) _subscriber = std::make_unique<EventsSubscriber<WindowShop>>(this);
    const auto handler = EventHandler<ShopBuyShopPackEvent>::Bind<&WindowShop::OnBuyShopPack>(this);
    // Taking the handler off before adding it keeps a repeated Init from answering one purchase
    // twice.
    _subscriber->UnSubscribe(handler);
    _subscriber->Subscribe(handler);
    Fill();
    const bool global = IsGlobal();
    // Outside the global build the currency and experience toggles are hidden, so the window has
    // to start on fruit skins instead of currency.
    if (CustomToggleUi* currency = _currencyToggle.Get()) currency->GetGameObject().SetActive(global);
    if (CustomToggleUi* exp = _hellHeavenToggle.Get()) exp->GetGameObject().SetActive(global);
    if (CustomToggleUi* first = global ? _currencyToggle.Get() : _fruitSkinsToggle.Get()) first->SetIsOn(true);
    if (NotificationController* notifications = NotificationController::Find())
        if (const auto badge = notifications->GetNotification(NotificationType::Shop)) badge->SetView();
}

void WindowShop::OpenGold() {
    if (CustomToggleUi* toggle = _currencyToggle.Get()) toggle->SetIsOn(true);
    OnTab();
}

void WindowShop::OpenChests() {
    // Chests come last in OnTab's order, so their list is shown when the other three toggles read
    // off.
    if (CustomToggleUi* toggle = _shopChestToggle.Get()) toggle->SetIsOn(true);
    OnTab();
}

void WindowShop::Fill() {
    // The no-ads cell is a fixed part of the window: it is shown or hidden, not rebuilt, and has
    // no list to empty.
    FillNoAds();
    FillSection("currency", [this] { FillCurrency(); }, {_currencyContainer.Get()});
    FillSection("fruit skins", [this] { FillFruitSkins(); }, {_fruitSkinContainer.Get()});
    FillSection("experience", [this] { FillExp(); }, {_hellHeavenContainer.Get()});
    FillSection("chests", [this] { FillChests(); }, {_shopChestContainer.Get()});
    ScrollToTop();
}

// Catches what derives from std::exception, such as the runtime_error AddCell throws; `name`
// serves the log alone.
void WindowShop::FillSection(const char* name, const std::function<void()>& fill,
                             std::initializer_list<engine::RectTransform*> lists) {
    try {
        fill();
    } catch (const std::exception& error) {
        // The gem list is spared because it may be a child of the chest list, and destroying it
        // would leave FillChests no place for gem cells on the next Fill.
        for (engine::RectTransform* list : lists) ClearList(list, _shopChestGoldContainer.Get());
        engine::Log::Error(std::string("Shop ") + name + " list failed: " + error.what());
    }
}

template <class Cell>
void WindowShop::AddCell(const engine::TemplateRef& cell, engine::RectTransform* list,
                         const std::shared_ptr<ShopPack>& pack) {
    if (!list) return;
    engine::GameObject* made = engine::Instantiate(cell.Path, list);
    Cell* item = made ? made->GetComponent<Cell>() : nullptr;
    // Ends the whole section, not just this cell: FillSection catches it and clears the list.
    if (!item) throw std::runtime_error("no " + cell.Path + " cell for " + pack->Id());
    // A chest cell buys through the chest window, so its Init takes the pack alone.
    if constexpr (std::is_same_v<Cell, WindowShopItemChest>) {
        item->Init(pack);
    } else {
        // The callback holds a Ref instead of `this`, so a call after the window is gone does
        // nothing.
        item->Init(pack, [self = engine::Ref<WindowShop>(this)](const std::shared_ptr<ShopPack>& bought) {
            if (WindowShop* shop = self.Get()) shop->OnClickBuy(bought);
        });
    }
}

void WindowShop::FillNoAds() {
    WindowShopItemNoAds* cell = _noAdsItem.Get();
    if (!cell) return;
    const auto packs = Table().GetPackByType<ShopPack>(ShopPackType::NoAds);
    // The table's first no-ads pack is the one sold here; with none in the table the cell is
    // hidden.
    if (packs.empty()) {
        cell->GetGameObject().SetActive(false);
        return;
    }
    cell->Init(packs.front(), [self = engine::Ref<WindowShop>(this)](const std::shared_ptr<ShopPack>& bought) {
        if (WindowShop* shop = self.Get()) shop->OnClickBuy(bought);
    });
    // With nothing saved the default false leaves the cell visible; in an open window
    // OnBuyShopPack hides it after the purchase.
    cell->GetGameObject().SetActive(!PrefsHelper::LoadDefault(PrefsType::NoAds, false));
}

void WindowShop::FillCurrency() {
    engine::RectTransform* list = _currencyContainer.Get();
    ClearList(list);
    const bool global = IsGlobal();
    for (const auto& pack : Table().GetPackByType<ShopPack>(ShopPackType::Currency)) {
        // Outside the global build a pack with RealPurchase() true is skipped, while a gem pack
        // earned by videos stays.
        if (!pack->IsAvailableOnShop() || (!global && pack->RealPurchase())) continue;
        if (CurrencyOf(*pack) == WalletCurrencyType::Gem) AddCell<WindowShopItemGems>(_itemGems, list, pack);
        else AddCell<WindowShopItemGold>(_itemGold, list, pack);
    }
}

void WindowShop::FillFruitSkins() {
    engine::RectTransform* list = _fruitSkinContainer.Get();
    ClearList(list);
    for (const auto& pack : Table().GetPackByType<ShopPack>(ShopPackType::FruitSkins))
        if (pack->IsAvailableOnShop()) AddCell<WindowShopItemFruitSkin>(_itemFruitSkin, list, pack);
}

void WindowShop::FillExp() {
    engine::RectTransform* list = _hellHeavenContainer.Get();
    ClearList(list);
    // The outer loop fixes the order: hell packs come before heaven packs however the table mixes
    // them.
    for (const ShopPackType type : {ShopPackType::ExpHell, ShopPackType::ExpHeaven})
        for (const auto& pack : Table().GetPackByType<ShopPack>(type))
            if (pack->IsAvailableOnShop()) AddCell<WindowShopItemExp>(_itemExp, list, pack);
}

void WindowShop::FillChests() {
    engine::RectTransform* chests = _shopChestContainer.Get();
    engine::RectTransform* gems = _shopChestGoldContainer.Get();
    // Two calls, as the gem list may sit inside the chest list: the first spares it, the second
    // empties it.
    ClearList(chests, gems);
    ClearList(gems);
    for (const auto& pack : Table().GetPackByType<ShopPack>(ShopPackType::Chest))
        if (pack->IsAvailableOnShop()) AddCell<WindowShopItemChest>(_itemChest, chests, pack);
    // The gem cells stand under the chests, in the chest list or beside it.
    if (gems) gems->SetAsLastSibling();
    int shown = 0;
    for (const auto& pack : Table().GetPackByType<ShopPack>(ShopPackType::Currency)) {
        // At most two gem packs are taken, in table order. With gem, gold, gem, gem the first and
        // third are shown: gold is passed over without counting, and the loop stops at the fourth.
        if (shown == 2) break;
        if (CurrencyOf(*pack) != WalletCurrencyType::Gem) continue;
        AddCell<WindowShopItemGems>(_itemGems, gems, pack);
        ++shown;
    }
}

void WindowShop::ScrollToTop() {
    if (engine::ScrollRect* scroll = _scroll.Get()) scroll->ScrollToTop();
}

void WindowShop::OnTab() {
    struct Tab {
        CustomToggleUi* Toggle;
        engine::GameObject* Header;
        engine::RectTransform* List;
    };
    // The order in which a toggle that is on wins.
    const Tab tabs[] = {
        {_fruitSkinsToggle.Get(), _fruitSkinTabContainer.Get(), _fruitSkinContainer.Get()},
        {_currencyToggle.Get(), _currencyTabContainer.Get(), _currencyContainer.Get()},
        {_hellHeavenToggle.Get(), _hellHeavenTapContainer.Get(), _hellHeavenContainer.Get()},
        {_shopChestToggle.Get(), _shopChestTapContainer.Get(), _shopChestContainer.Get()},
    };
    // Everything is hidden before a tab is chosen, so with no toggle on the method ends with no
    // list shown and the tab heights as they were.
    for (const Tab& tab : tabs) {
        ShowObject(tab.Header, false);
        if (tab.List) tab.List->GetGameObject().SetActive(false);
    }
    const Tab* chosen = nullptr;
    for (const Tab& tab : tabs)
        if (tab.Toggle && tab.Toggle->IsOn()) {
            chosen = &tab;
            break;
        }
    if (!chosen) return;
    ShowObject(chosen->Header, true);
    if (chosen->List) chosen->List->GetGameObject().SetActive(true);
    // `tab` must stay a reference: the chosen tab is recognised by its address in the array, and a
    // copy would not match.
    for (const Tab& tab : tabs) AnimateTab(tab.Toggle, &tab == chosen ? ChosenTabHeight : OtherTabHeight);
    ScrollToTop();
}

void WindowShop::AnimateTab(CustomToggleUi* toggle, float height) {
    if (!toggle) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(&toggle->GetTransform());
    if (!rect) return;
    // A height tween still running on this toggle is killed first, or two would set the same
    // height; SetTarget below lets Kill find it.
    engine::Tweens::Kill(rect);
    // The callback copies the scroll Ref and does not use `this`, so it does not depend on the
    // window being alive. Each update stops the scroll and puts it back at 1.0, so changing tab
    // heights do not shift the view.
    engine::Tweens::Height(*rect, height, TabTime)
        .OnUpdate([scroll = _scroll] {
            if (engine::ScrollRect* view = scroll.Get()) {
                view->StopMovement();
                view->SetVerticalNormalizedPosition(1.0f);
            }
        })
        .SetTarget(rect);
}

// A fruit-skin purchase refills the whole shop. Other types apart from no-ads need nothing here:
// chest cells recolour on currency changes and gem cells redraw themselves after their videos.
void WindowShop::OnBuyShopPack(const ShopBuyShopPackEvent& e) {
    if (!e.Pack) return;
    if (e.Pack->Type() == ShopPackType::NoAds) {
        if (WindowShopItemNoAds* cell = _noAdsItem.Get()) cell->GetGameObject().SetActive(false);
    } else if (e.Pack->Type() == ShopPackType::FruitSkins) {
        Fill();
    }
}

void WindowShop::OnClickBuy(const std::shared_ptr<ShopPack>& pack) {
    if (ShopController* shop = ShopController::Find()) shop->BuyShopPack(pack);
}

void WindowShop::OnClickClose() {
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowBaner("");
    Close();
}

void WindowShop::OnDestroy() {
    // Null when Init has not run. The handler is bound to this window, so it must be let go before
    // the window is.
    if (_subscriber) _subscriber->Destroy();
    WindowBase::OnDestroy();
}
