#pragma once

#include <vector>

#include "game/core/DataAsset.h"

/// One table of stage prices in gold.
class StagePrice : public DataAsset {
public:
    struct StagePriceNumber {
        /// A usual stage number.
        int Number = 0;
        int Price = 0;

        template <class V>
        void Fields(V& v) {
            v("Number", Number);
            v("Price", Price);
        }
    };

    using DataAsset::DataAsset;
    StagePrice(std::vector<StagePriceNumber> prices, int overallPrice, int minimumGold = 0)
        : _prices(std::move(prices)), _minimumGold(minimumGold), _overallPrice(overallPrice) {}

    /// The first listed price of that stage; an unlisted stage costs 0, or with `withOverall`
    /// the overall price when it lies beyond every listed stage.
    int GetPrice(int stage, bool withOverall) const;
    bool HasPrice(int stage) const;
    int MinimumGold() const { return _minimumGold; }
    int OverallPrice() const { return _overallPrice; }
    /// The table's position in the stage data's list of price tables.
    int Number() const { return _number; }
    void SetNumber(int number) { _number = number; }

    template <class V>
    void Fields(V& v) {
        v("_prices", _prices);
        v("_minimumGold", _minimumGold);
        v("_overallPrice", _overallPrice);
    }

private:
    std::vector<StagePriceNumber> _prices;
    int _minimumGold = 0;
    int _overallPrice = 0;
    int _number = 0;
};
