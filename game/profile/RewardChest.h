#pragma once

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "game/core/ads/AdSource.h"
#include "game/core/ads/AdType.h"
#include "game/profile/PurchaseContainer.h"

class IAdvertisementService;
class RewardChestData;

namespace Dto::Profile {
struct RewardChest;
}

namespace Core::Profile {

/// The rewarded-video ladder: every completed rewarded video counts a step, each counted step
/// can be claimed, and the last step is the chest, after which the ladder starts again.
class RewardChest {
public:
    /// Counts the ad service's completed videos from now on.
    RewardChest();
    /// Saved counters are cut to the ladder's length; a missing record starts at the bottom.
    explicit RewardChest(const Dto::Profile::RewardChest* data);
    /// Stops counting: a profile may go before the ad service does.
    ~RewardChest();
    RewardChest(const RewardChest&) = delete;
    RewardChest& operator=(const RewardChest&) = delete;

    int CountAdsWatched = 0;
    /// Steps claimed so far: the index of the next step.
    int CountRewardReceived = 0;
    /// After each change of a counter.
    engine::CallbackList<> OnUpdate;

    const RewardChestData& Static() const { return *_static; }
    /// The next step is the chest.
    bool CanGetChest() const { return CountRewardReceived >= Length() - 1; }
    /// A counted video waits to be claimed.
    bool CanGet() const { return CountRewardReceived < CountAdsWatched; }

    /// The ad service's video-completed event: a rewarded video counts one step, and outside
    /// the home scene the toast shows the progress.
    void OnVideoShowed(AdSource source, AdType type, bool shown);
    void SetAdsWatchedCount(int count);
    void SetAdsReceivedCount(int count);
    /// What the next claim grants: the chest list at the chest step, else that step's entry.
    std::vector<PurchaseContainer> GetRewardPurchase() const;
    /// Claims the next step and grants it at once, the chest included, so nothing is lost if
    /// the game stops before a window shows it; the chest's contents are shown once the player
    /// has opened it in the chest window. Returns the step's entries. Whether a step may be
    /// claimed is the caller's decision.
    std::vector<PurchaseContainer> GetReward();
    void Save();

private:
    int Length() const;
    void Changed();

    const RewardChestData* _static = nullptr;
    // The service the listener was added to: it must be left even once the game master is gone.
    engine::Ref<IAdvertisementService> _videoSource;
    int _videoListener = 0;
};

}  // namespace Core::Profile
