#pragma once

#include "engine/ui/Text.h"
#include "game/ui/windows/WindowShopItemGold.h"
#include "game/ui/windows/WindowShopOffer.h"

/// The shop offer of gold.
class WindowShopOfferGold : public WindowShopOffer {
public:
    std::shared_ptr<ShopPack> KeptPack() const override;
    /// Buys the pack on show (none hands the shop controller no pack, which it logs).
    void OnClickBuy();
    using WindowShopOffer::OnClickBuy;

    template <class V>
    void Fields(V& v) {
        WindowShopOffer::Fields(v);
        v("_title", _title);
    }

protected:
    bool TakesPack(const ShopPack& pack) const override { return dynamic_cast<const ShopPackCurrency*>(&pack); }
    void ShowPack(const std::shared_ptr<ShopPack>& pack) override { _gold = MakeCell<WindowShopItemGold>(pack); }
    /// The title names the stage after the last completed one, counted from 1.
    void BeforeChoosing() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<WindowShopItemGold> _gold;
};
