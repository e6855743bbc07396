#pragma once

#include <string>
#include <vector>

#include "game/core/DataAsset.h"
#include "game/profile/PurchaseContainer.h"

/// The rewarded-video ladder: one reward per step, the last step being the chest and its list.
class RewardChestData : public DataAsset {
public:
    using DataAsset::DataAsset;

    const std::string& RewardChestIcon() const { return _rewardChestIcon; }
    /// Entry i rewards step i; the place of the last entry is the chest step.
    const std::vector<PurchaseContainer>& Rewards() const { return _rewards; }
    const std::vector<PurchaseContainer>& ChestReward() const { return _chestReward; }
    /// The chest's look in the chest-open window.
    const std::string& ChestId() const { return _chestId; }

    void SetRewards(std::vector<PurchaseContainer> rewards, std::vector<PurchaseContainer> chest) {
        _rewards = std::move(rewards);
        _chestReward = std::move(chest);
    }

    template <class V>
    void Fields(V& v) {
        v("_rewardChestIcon", _rewardChestIcon);
        v("_rewards", _rewards);
        v("_chestReward", _chestReward);
        v("_chestId", _chestId);
    }

private:
    std::string _rewardChestIcon;
    std::vector<PurchaseContainer> _rewards;
    std::vector<PurchaseContainer> _chestReward;
    std::string _chestId;
};
