/*
 * Declares the saved form of a reward chest, whose counters both start at zero.
 */
#pragma once

namespace Dto::Profile {

struct RewardChest {
    int CountRewardReceived = 0;
    int CountAdsWatched = 0;

    template <class V>
    void Fields(V& v) {
        v("CountRewardReceived", CountRewardReceived);
        v("CountAdsWatched", CountAdsWatched);
    }
};

}  // namespace Dto::Profile
