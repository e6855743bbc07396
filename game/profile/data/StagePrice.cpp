/*
 * Looks prices up by scanning the whole table, which therefore needs no particular order.
 */
#include "game/profile/data/StagePrice.h"

#include <algorithm>

int StagePrice::GetPrice(int stage, bool withOverall) const {
    for (const StagePriceNumber& entry : _prices)
        if (entry.Number == stage) return entry.Price;
    if (!withOverall) return 0;
    // With stages 3 and 7 listed, 5 is a gap and costs 0, while 8 costs the overall price. In an
    // empty table every stage does.
    const bool listedBeyond =
        std::any_of(_prices.begin(), _prices.end(), [stage](const StagePriceNumber& e) { return e.Number > stage; });
    return listedBeyond ? 0 : _overallPrice;
}

bool StagePrice::HasPrice(int stage) const {
    return std::any_of(_prices.begin(), _prices.end(),
                       [stage](const StagePriceNumber& e) { return e.Number == stage; });
}
