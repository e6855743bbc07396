#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Data {
class HeavenBuilding;
}

/// One row of the heaven shop: buys its building for gold, gets a free one by a video, or
/// equips one already owned; an equipped one shows its check.
class WindowHeavenShopItem : public engine::Behaviour {
public:
    void Init(std::shared_ptr<Data::HeavenBuilding> building);
    void OnClickBuy();
    void OnClickAds();
    void OnClickEquip();
    const std::shared_ptr<Data::HeavenBuilding>& Building() const { return _building; }

    template <class V>
    void Fields(V& v) {
        v("_picture", _picture);
        v("_background", _background);
        v("_equipColor", _equipColor);
        v("_priceTitle", _priceTitle);
        v("_buttonBuy", _buttonBuy);
        v("_buttonAds", _buttonAds);
        v("_buttonEquip", _buttonEquip);
        v("_equipCheck", _equipCheck);
    }

private:
    void Built();

    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Image> _background;
    engine::Color _equipColor{0.6f, 1, 0.6f, 1};
    engine::Ref<engine::Text> _priceTitle;
    engine::Ref<engine::GameObject> _buttonBuy;
    engine::Ref<engine::GameObject> _buttonAds;
    engine::Ref<engine::GameObject> _buttonEquip;
    engine::Ref<engine::GameObject> _equipCheck;
    std::shared_ptr<Data::HeavenBuilding> _building;
};
