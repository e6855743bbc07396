#pragma once

#include <memory>
#include <vector>

#include "game/profile/data/ShopPack.h"

/// Presents a pack in steps: step k is shown once the requirement at index k is met.
class ShopOffer : public DataAsset {
public:
    using DataAsset::DataAsset;
    ShopOffer(std::shared_ptr<ShopPack> pack, std::vector<RequirementContainer> requirements)
        : _pack(std::move(pack)), _requirements(std::move(requirements)) {}

    const std::shared_ptr<ShopPack>& Pack() const { return _pack; }
    const std::vector<RequirementContainer>& Requirements() const { return _requirements; }

    template <class V>
    void Fields(V& v) {
        v("_pack", _pack);
        v("_requirements", _requirements);
    }

private:
    std::shared_ptr<ShopPack> _pack;
    std::vector<RequirementContainer> _requirements;
};
