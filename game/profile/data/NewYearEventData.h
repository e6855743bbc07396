/*
 * Holds the event's prize ladder as an ordered list of steps, each granting one or more purchases
 * together; the list is read through Fields or replaced whole by SetRewards.
 */
#pragma once

#include <vector>

#include "game/core/DataAsset.h"
#include "game/profile/PurchaseContainer.h"

/// The New Year event's prizes in ladder order.
class NewYearEventData : public DataAsset {
public:
    using DataAsset::DataAsset;

    // A struct around the vector gives each step its own "Rewards" key.
    struct Reward {
        std::vector<PurchaseContainer> Rewards;

        template <class V>
        void Fields(V& v) {
            v("Rewards", Rewards);
        }
    };

    const std::vector<Reward>& Rewards() const { return _rewards; }
    void SetRewards(std::vector<Reward> rewards) { _rewards = std::move(rewards); }

    template <class V>
    void Fields(V& v) {
        v("_rewards", _rewards);
    }

private:
    std::vector<Reward> _rewards;
};
