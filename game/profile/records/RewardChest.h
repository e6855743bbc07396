#pragma once

namespace Core::Profile {
class RewardChest;
}

namespace Dto::Profile {

struct RewardChest {
    int CountRewardReceived = 0;
    int CountAdsWatched = 0;

    static RewardChest Convert(const Core::Profile::RewardChest& chest);

    template <class V>
    void Fields(V& v) {
        v("CountRewardReceived", CountRewardReceived);
        v("CountAdsWatched", CountAdsWatched);
    }
};

}  // namespace Dto::Profile
