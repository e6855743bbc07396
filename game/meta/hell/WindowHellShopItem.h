#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/hell/WindowHellBuildingStarts.h"

namespace Data {
class HellBuilding;
}

/// The row offering one hell building for gold: its name, picture, price and stars, and a buy,
/// upgrade, locked or complete state. What a press does is its owner's.
class WindowHellShopItem : public engine::Behaviour {
public:
    using Action = std::function<void(WindowHellShopItem&, const std::shared_ptr<Data::HellBuilding>&)>;

    void Init(std::shared_ptr<Data::HellBuilding> building, Action action);
    /// The buy button: the owner's action with this row and its building.
    void OnClick();
    const std::shared_ptr<Data::HellBuilding>& Building() const { return _building; }
    WindowHellShopStars* Stars() const { return _stars.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_picture", _picture);
        v("_lock", _lock);
        v("_buyButton", _buyButton);
        v("_butButtonText", _butButtonText);
        v("_buyPrice", _buyPrice);
        v("_lockButton", _lockButton);
        v("_lockTitle", _lockTitle);
        v("_completeButton", _completeButton);
        v("_stars", _stars);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Image> _lock;
    engine::Ref<engine::GameObject> _buyButton;
    engine::Ref<engine::Text> _butButtonText;
    engine::Ref<engine::Text> _buyPrice;
    engine::Ref<engine::GameObject> _lockButton;
    engine::Ref<engine::Text> _lockTitle;
    engine::Ref<engine::GameObject> _completeButton;
    engine::Ref<WindowHellShopStars> _stars;
    std::shared_ptr<Data::HellBuilding> _building;
    Action _action;
};
