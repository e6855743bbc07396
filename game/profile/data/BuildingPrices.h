#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/DataAsset.h"

/// One price table of heaven or hell buildings, in gold, keyed by building id.
class BuildingPrices : public DataAsset {
public:
    struct BuildingPrice {
        std::string _id;
        int _price = 0;

        const std::string& Id() const { return _id; }
        int Price() const { return _price; }

        template <class V>
        void Fields(V& v) {
            v("_id", _id);
            v("_price", _price);
        }
    };

    using DataAsset::DataAsset;
    explicit BuildingPrices(std::vector<BuildingPrice> prices) : _prices(std::move(prices)) {}

    const std::vector<BuildingPrice>& Prices() const { return _prices; }
    /// The first entry of exactly that id (case-sensitive); 0 when none has it.
    int Get(std::string_view id) const {
        for (const BuildingPrice& price : _prices)
            if (price._id == id) return price._price;
        return 0;
    }

    template <class V>
    void Fields(V& v) {
        v("_prices", _prices);
    }

private:
    std::vector<BuildingPrice> _prices;
};

using HeavenBuildingPrices = BuildingPrices;
using HellBuildingPrices = BuildingPrices;
using HeavenBuildingPrice = BuildingPrices::BuildingPrice;
using HellBuildingPrice = BuildingPrices::BuildingPrice;
