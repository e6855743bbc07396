/*
 * Declares the experience cell, whose Init draws a pack into the referenced widgets and whose
 * click runs the callback given with it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/WindowShopItem.h"

/// A heaven or hell experience pack, with the butterfly of its rarity or the gold it holds.
class WindowShopItemExp : public WindowShopItem {
public:
    void Init(std::shared_ptr<ShopPack> pack, OnClickAction onClick);
    void OnClick() { RunClick(); }

    // Hands the visitor each field with its name; a new field has to be added here to be visited.
    template <class V>
    void Fields(V& v) {
        v("_butterflyRarity", _butterflyRarity);
        v("_butterflyRarityBack", _butterflyRarityBack);
        v("_butterflyBackground", _butterflyBackground);
        v("_butterflyIm", _butterflyIm);
        v("_butterflyContainer", _butterflyContainer);
        v("_goldVal", _goldVal);
        v("_goldValContainer", _goldValContainer);
        v("_plus", _plus);
        v("_picture", _picture);
        v("_title", _title);
        v("_count", _count);
        v("_price", _price);
    }

private:
    /// Sprites by butterfly rarity.
    std::vector<std::string> _butterflyRarity;
    // Read at the same index as _butterflyRarity, so entry 2 here must belong to entry 2 there.
    std::vector<std::string> _butterflyRarityBack;
    engine::Ref<engine::Image> _butterflyBackground;
    engine::Ref<engine::Image> _butterflyIm;
    engine::Ref<engine::GameObject> _butterflyContainer;
    engine::Ref<engine::Text> _goldVal;
    engine::Ref<engine::GameObject> _goldValContainer;
    // Shown when the pack holds a butterfly, gold or both, and hidden otherwise.
    engine::Ref<engine::GameObject> _plus;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Text> _price;
};
