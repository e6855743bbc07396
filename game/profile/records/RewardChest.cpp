/*
 * Copies the chest's two counters into the saved record, in its fields' order.
 */
#include "game/profile/records/RewardChest.h"

#include "game/profile/RewardChest.h"

namespace Dto::Profile {

RewardChest RewardChest::Convert(const Core::Profile::RewardChest& chest) {
    return {chest.CountRewardReceived, chest.CountAdsWatched};
}

}  // namespace Dto::Profile
