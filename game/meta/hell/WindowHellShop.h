#pragma once

#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/WindowBase.h"
#include "game/meta/hell/WindowHellShopItem.h"

/// A small pop-up listing the offer of one hell build place beside it; nothing in the game
/// opens it, and the hell window closes it when build mode ends.
class WindowHellShop : public WindowBase {
public:
    /// Lists the place's offer at the height of `placePosition`; an empty offer list closes it.
    void Initialize(int buildPlaceType, const engine::Vector3& placePosition);
    void OnClickBuy(WindowHellShopItem& row, const std::shared_ptr<Data::HellBuilding>& building);
    /// The first row, whatever the index; none without rows.
    engine::RectTransform* GetItem(int index) const;

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_content", _content);
        v("_itemPrefab", _itemPrefab);
    }

private:
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Transform> _content;
    engine::TemplateRef _itemPrefab;
};
