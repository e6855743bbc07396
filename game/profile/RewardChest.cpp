/*
 * Runs the rewarded-video ladder on two counters, one raised by watched videos and one by claims,
 * with the static reward list setting its length. The ad service's event feeds the first counter
 * through a listener held for the object's lifetime. Once loaded, each counter change made by the
 * methods ends in Changed, which saves the profile before it notifies OnUpdate. Claims pass their
 * entries to RewardHelper for the grant.
 */
#include "game/profile/RewardChest.h"

#include <algorithm>

#include "game/core/Provided.h"
#include "game/core/ads/IAdvertisementService.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/RewardHelper.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/records/RewardChest.h"

namespace Core::Profile {

namespace {
IAdvertisementService* AdService() {
    return Provided<IAdvertisementService>::IsExist() ? Provided<IAdvertisementService>::Instance() : nullptr;
}
}  // namespace

RewardChest::RewardChest() : _static(&Manager<ProviderManager>::Instance()->Data().RewardChest()) {
    if (IAdvertisementService* ads = AdService()) {
        _videoSource = ads;
        // The callback captures this, so the returned id is kept for the destructor to remove it
        // by.
        _videoListener = ads->OnVideoCompleted().AddListener(
            [this](AdSource source, AdType type, bool shown) { OnVideoShowed(source, type, shown); });
    }
}

RewardChest::~RewardChest() {
    if (IAdvertisementService* ads = _videoSource.Get()) ads->OnVideoCompleted().RemoveListener(_videoListener);
}

// The delegated constructor runs first and sets _static, which Length() reads below.
RewardChest::RewardChest(const Dto::Profile::RewardChest* data) : RewardChest() {
    if (!data) return;
    CountRewardReceived = std::min(data->CountRewardReceived, Length());
    CountAdsWatched = std::min(data->CountAdsWatched, Length());
}

int RewardChest::Length() const { return static_cast<int>(_static->Rewards().size()); }

void RewardChest::OnVideoShowed(AdSource, AdType type, bool) {
    if (type != AdType::Reward) return;
    SetAdsWatchedCount(CountAdsWatched + 1);
    // The home scene's chest button shows the progress itself.
    ISceneManager* scenes = Provided<ISceneManager>::IsExist() ? Provided<ISceneManager>::Instance() : nullptr;
    if (!scenes || scenes->CurrentSceneName() != "Home") ProfileWindows::Show(ProfileWindow::ChestRewardNotification);
}

void RewardChest::SetAdsWatchedCount(int count) {
    // On a ladder of five steps a sixth video leaves the counter at 5, yet still saves and
    // notifies.
    CountAdsWatched = std::min(Length(), count);
    Changed();
}

void RewardChest::SetAdsReceivedCount(int count) {
    CountRewardReceived = std::min(Length(), count);
    Changed();
}

std::vector<PurchaseContainer> RewardChest::GetRewardPurchase() const {
    // With five rewards the chest step is reached at CountRewardReceived 4, so the list's last
    // entry gives way to ChestReward(); counts 0 to 3 take their own entry.
    if (CanGetChest()) return _static->ChestReward();
    if (CountRewardReceived < 0 || CountRewardReceived >= Length()) return {};
    return {_static->Rewards()[static_cast<size_t>(CountRewardReceived)]};
}

std::vector<PurchaseContainer> RewardChest::GetReward() {
    // Both the list and the chest test depend on CountRewardReceived, so they must be read before
    // the counters move.
    const std::vector<PurchaseContainer> list = GetRewardPurchase();
    // The step moves on in memory first: the grant's own save then writes both together.
    const bool chest = CanGetChest();
    // The chest ends the round: both counters go back to zero, and the next claim needs a newly
    // watched video.
    if (chest) {
        CountRewardReceived = 0;
        CountAdsWatched = 0;
    } else {
        CountRewardReceived = std::min(Length(), CountRewardReceived + 1);
    }
    if (!chest) {
        RewardHelper::GetReward(list);
        Changed();
        return list;
    }
    // The chest's contents are the player's from the claim on; the chest window only reveals
    // them, so a game closed before the chest is opened loses nothing.
    const std::vector<PurchaseContainer> granted = RewardHelper::GrantAll(list);
    Changed();
    // The callback holds its own copy of the granted entries, so it does not depend on this call's
    // locals when the chest window runs it.
    ProfileWindows::Show(ProfileWindow::ChestOpen, granted,
                         [granted] { ProfileWindows::Show(ProfileWindow::Reward, granted); });
    // These are the entries as configured, not as granted: a random butterfly is still listed as
    // random here.
    return list;
}

void RewardChest::Changed() {
    Save();
    OnUpdate.Invoke();
}

void RewardChest::Save() { ProfilerController::SaveProfile(); }

}  // namespace Core::Profile
