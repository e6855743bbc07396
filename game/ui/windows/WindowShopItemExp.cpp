/*
 * Draws an experience pack in one pass of Init: price and picture first, then the optional
 * butterfly and gold parts, then title and count. The click goes to the callback kept by the base.
 */
#include "game/ui/windows/WindowShopItemExp.h"

#include "engine/core/Log.h"
#include "game/ui/windows/LocalizedText.h"
#include "game/ui/windows/ShopCellLook.h"
#include "game/ui/windows/ShowObject.h"

void WindowShopItemExp::Init(std::shared_ptr<ShopPack> pack, OnClickAction onClick) {
    Keep(std::move(pack), std::move(onClick));
    if (!_pack) return;
    if (engine::Text* price = _price.Get()) price->SetText(PackPriceText(*_pack));
    if (engine::Image* picture = _picture.Get()) picture->SetSprite(_pack->Picture());
    // The optional parts are hidden first and switched on below by what the pack holds, so nothing
    // stays from an earlier pack.
    ShowObject(_plus.Get(), false);
    ShowObject(_butterflyContainer.Get(), false);
    ShowObject(_goldValContainer.Get(), false);
    const auto* exp = dynamic_cast<const ShopPackExp*>(_pack.get());
    if (exp && exp->Butterfly()) {
        ShowObject(_plus.Get(), true);
        ShowObject(_butterflyContainer.Get(), true);
        // The rarity indexes both sprite lists, so it must lie inside both. Outside either, the
        // images keep their sprites and the error is logged.
        const auto rarity = static_cast<size_t>(exp->Butterfly()->Type);
        if (rarity < _butterflyRarity.size() && rarity < _butterflyRarityBack.size()) {
            if (engine::Image* image = _butterflyIm.Get()) image->SetSprite(_butterflyRarity[rarity]);
            if (engine::Image* back = _butterflyBackground.Get()) back->SetSprite(_butterflyRarityBack[rarity]);
        } else {
            engine::Log::Error("No butterfly rarity sprite " + std::to_string(rarity) + " for " + _pack->Id());
        }
    }
    // The first gold entry alone is shown: with entries of 300 and 200 the text is "300".
    for (const PurchaseContainer& content : _pack->Contain())
        if (content.Type == PurchaseType::Gold) {
            ShowObject(_plus.Get(), true);
            ShowObject(_goldValContainer.Get(), true);
            if (engine::Text* gold = _goldVal.Get()) gold->SetText(std::to_string(content.Count));
            break;
        }
    SetLocalizedText(_title.Get(), _pack->Id());
    if (engine::Text* count = _count.Get()) count->SetText(std::to_string(_pack->Count()));
}
