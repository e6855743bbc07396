#pragma once

#include "engine/ui/Text.h"
#include "game/ui/windows/WindowShopItemExp.h"
#include "game/ui/windows/WindowShopOffer.h"

/// The shop offer of heaven or hell experience.
class WindowShopOfferExp : public WindowShopOffer {
public:
    std::shared_ptr<ShopPack> KeptPack() const override;
    /// Buys the pack on show (none hands the shop controller no pack, which it logs).
    void OnClickBuy();
    using WindowShopOffer::OnClickBuy;

    template <class V>
    void Fields(V& v) {
        WindowShopOffer::Fields(v);
        v("_title1", _title1);
        v("_title2", _title2);
    }

protected:
    bool TakesPack(const ShopPack& pack) const override { return dynamic_cast<const ShopPackExp*>(&pack); }
    void ShowPack(const std::shared_ptr<ShopPack>& pack) override;

private:
    engine::Ref<engine::Text> _title1;
    engine::Ref<engine::Text> _title2;
    engine::Ref<WindowShopItemExp> _exp;
};
