#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/widgets/CustomToggleUi.h"
#include "game/ui/windows/WindowShopItemNoAds.h"

class ShopPack;
struct ShopBuyShopPackEvent;

/// The shop: tabs of currency, fruit skins, heaven and hell experience and chests, each a list
/// of cells built from the shop table, and the fixed no-ads cell. Every purchase goes through
/// the shop controller.
class WindowShop : public WindowBase {
public:
    void OnDestroy() override;
    /// The height of the chosen tab's toggle and of the others.
    static constexpr float ChosenTabHeight = 160.0f;
    static constexpr float OtherTabHeight = 190.0f;
    static constexpr float TabTime = 0.5f;

    /// Fills the lists and opens on the build's first tab.
    void Init();
    void OpenGold();
    void OpenChests();
    /// Shows the list of the first toggle that is on.
    void OnTab();
    void OnClickClose();
    void OnClickBuy(const std::shared_ptr<ShopPack>& pack);

    template <class V>
    void Fields(V& v) {
        v("_itemGold", _itemGold);
        v("_itemGems", _itemGems);
        v("_itemExp", _itemExp);
        v("_itemFruitSkin", _itemFruitSkin);
        v("_itemChest", _itemChest);
        v("_currencyToggle", _currencyToggle);
        v("_fruitSkinsToggle", _fruitSkinsToggle);
        v("_hellHeavenToggle", _hellHeavenToggle);
        v("_shopChestToggle", _shopChestToggle);
        v("_currencyTabContainer", _currencyTabContainer);
        v("_fruitSkinTabContainer", _fruitSkinTabContainer);
        v("_hellHeavenTapContainer", _hellHeavenTapContainer);
        v("_shopChestTapContainer", _shopChestTapContainer);
        v("_currencyContainer", _currencyContainer);
        v("_fruitSkinContainer", _fruitSkinContainer);
        v("_hellHeavenContainer", _hellHeavenContainer);
        v("_shopChestContainer", _shopChestContainer);
        v("_shopChestGoldContainer", _shopChestGoldContainer);
        v("_noAdsItem", _noAdsItem);
        v("_scroll", _scroll);
    }

private:
    void Fill();
    void FillNoAds();
    void FillCurrency();
    void FillFruitSkins();
    void FillExp();
    void FillChests();
    /// Runs one section; a failure empties its lists and is logged, and the next still runs.
    void FillSection(const char* name, const std::function<void()>& fill,
                     std::initializer_list<engine::RectTransform*> lists);
    /// A cell of the template under `list`, given the pack and the buy callback.
    template <class Cell>
    void AddCell(const engine::TemplateRef& cell, engine::RectTransform* list, const std::shared_ptr<ShopPack>& pack);
    void ScrollToTop();
    void OnBuyShopPack(const ShopBuyShopPackEvent& e);
    void AnimateTab(CustomToggleUi* toggle, float height);

    engine::TemplateRef _itemGold;
    engine::TemplateRef _itemGems;
    engine::TemplateRef _itemExp;
    engine::TemplateRef _itemFruitSkin;
    engine::TemplateRef _itemChest;
    engine::Ref<CustomToggleUi> _currencyToggle;
    engine::Ref<CustomToggleUi> _fruitSkinsToggle;
    engine::Ref<CustomToggleUi> _hellHeavenToggle;
    engine::Ref<CustomToggleUi> _shopChestToggle;
    engine::Ref<engine::GameObject> _currencyTabContainer;
    engine::Ref<engine::GameObject> _fruitSkinTabContainer;
    engine::Ref<engine::GameObject> _hellHeavenTapContainer;
    engine::Ref<engine::GameObject> _shopChestTapContainer;
    engine::Ref<engine::RectTransform> _currencyContainer;
    engine::Ref<engine::RectTransform> _fruitSkinContainer;
    engine::Ref<engine::RectTransform> _hellHeavenContainer;
    engine::Ref<engine::RectTransform> _shopChestContainer;
    engine::Ref<engine::RectTransform> _shopChestGoldContainer;
    engine::Ref<WindowShopItemNoAds> _noAdsItem;
    engine::Ref<engine::ScrollRect> _scroll;
    std::unique_ptr<EventsSubscriber<WindowShop>> _subscriber;
};
