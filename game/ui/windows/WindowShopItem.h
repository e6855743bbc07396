#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/profile/data/ShopPack.h"

/// The base of the shop's item cells: the pack a cell shows and what its click does with it.
class WindowShopItem : public engine::Behaviour {
public:
    using OnClickAction = std::function<void(const std::shared_ptr<ShopPack>&)>;

    const std::shared_ptr<ShopPack>& Pack() const { return _pack; }

protected:
    void Keep(std::shared_ptr<ShopPack> pack, OnClickAction onClick) {
        _pack = std::move(pack);
        _onClick = std::move(onClick);
    }
    /// The click callback with the cell's pack; nothing without either.
    void RunClick() const {
        if (_onClick && _pack) _onClick(_pack);
    }

    std::shared_ptr<ShopPack> _pack;
    OnClickAction _onClick;
};
