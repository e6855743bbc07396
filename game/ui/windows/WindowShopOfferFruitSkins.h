/*
 * Supplies the shared offer window with its fruit-skin parts: which packs it takes, which cell it
 * makes and where the shown pack is read from.
 */
#pragma once

#include "game/ui/windows/WindowShopItemFruitSkin.h"
#include "game/ui/windows/WindowShopOffer.h"

/// The shop offer of fruit skins.
class WindowShopOfferFruitSkins : public WindowShopOffer {
public:
    std::shared_ptr<ShopPack> KeptPack() const override {
        const WindowShopItemFruitSkin* cell = _skin.Get();
        return cell ? cell->Pack() : nullptr;
    }

protected:
    // The pointer form of dynamic_cast gives null for other kinds of pack instead of throwing.
    bool TakesPack(const ShopPack& pack) const override { return dynamic_cast<const ShopPackFruitSkin*>(&pack); }
    void ShowPack(const std::shared_ptr<ShopPack>& pack) override { _skin = MakeCell<WindowShopItemFruitSkin>(pack); }

private:
    engine::Ref<WindowShopItemFruitSkin> _skin;
};
