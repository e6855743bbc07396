/*
 * Shows an experience offer in one cell and reads the pack on show back from that cell, so no
 * second copy is kept here.
 */
#include "game/ui/windows/WindowShopOfferExp.h"

#include "game/ui/windows/LocalizedText.h"

std::shared_ptr<ShopPack> WindowShopOfferExp::KeptPack() const {
    const WindowShopItemExp* cell = _exp.Get();
    return cell ? cell->Pack() : nullptr;
}

void WindowShopOfferExp::OnClickBuy() { OnClickBuy(KeptPack()); }

void WindowShopOfferExp::ShowPack(const std::shared_ptr<ShopPack>& pack) {
    _exp = MakeCell<WindowShopItemExp>(pack);
    // Both titles depend on the pack: its id is appended to the text key.
    SetLocalizedText(_title1.Get(), "window_shop_offer_exp_1_" + pack->Id(), false);
    SetLocalizedText(_title2.Get(), "window_shop_offer_exp_2_" + pack->Id(), false);
}
