/*
 * Tests the reward ladder that is climbed by watching ads: videos raise one counter, claims raise
 * a second one, and the last claim pays the chest and sets both back to zero. The fixture launches
 * a game and reads the chest and wallet through the current player. Some tests call the chest's
 * video handler directly, others go through the ad service's completion event, on which the chest
 * registers itself as a listener.
 */
#include "game/profile/RewardChest.h"

#include <gtest/gtest.h>
#include <memory>

#include "game/core/ads/IAdvertisementService.h"
#include "game/profile/data/RewardChestData.h"
#include "game/profile/records/RewardChest.h"
#include "game/services/Services.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

// The shipped ladder: 50 gold, 1 gem, 100 gold, 2 gems, 150 gold, then the chest of 500 gold and
// 10 gems.
class RewardChestTest : public ::testing::Test {
protected:
    RewardChestTest() { game.Launch(); }
    Core::Profile::RewardChest& Chest() { return game.Player().RewardChest; }
    long long Gold() { return game.Player().Wallet.Get(WalletCurrencyType::Gold); }
    long long Gems() { return game.Player().Wallet.Get(WalletCurrencyType::Gem); }
    // Calls the chest's handler without the ad service, so the tests using it do not depend on the
    // event registration.
    void Videos(int count, AdType type = AdType::Reward) {
        for (int i = 0; i < count; ++i) Chest().OnVideoShowed(AdSource::RewardChest, type, true);
    }

    ProfileTest::Launcher game;
};

TEST_F(RewardChestTest, ClimbsTheLadderAndGrantsTheChestAtTheClaim) {
    Videos(2, AdType::Interstitial);
    EXPECT_EQ(Chest().CountAdsWatched, 0);
    Videos(8);
    EXPECT_EQ(Chest().CountAdsWatched, 6);  // at most the ladder's length

    // One row for each of the five steps below the chest, as the gain over the balances read just
    // before the claim.
    const struct { long long gold, gems; } steps[] = {{50, 0}, {0, 1}, {100, 0}, {0, 2}, {150, 0}};
    for (const auto& step : steps) {
        const long long gold = Gold(), gems = Gems();
        ASSERT_TRUE(Chest().CanGet());
        EXPECT_FALSE(Chest().CanGetChest());
        Chest().GetReward();
        EXPECT_EQ(Gold(), gold + step.gold);
        EXPECT_EQ(Gems(), gems + step.gems);
    }
    EXPECT_EQ(Chest().CountRewardReceived, 5);
    ASSERT_TRUE(Chest().CanGetChest());

    const long long gold = Gold(), gems = Gems();
    const auto granted = Chest().GetReward();
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_EQ(Chest().CountRewardReceived, 0);
    EXPECT_EQ(Chest().CountAdsWatched, 0);
    EXPECT_FALSE(Chest().CanGet());

    // Already saved: a launch right after the claim still has the chest's gold.
    game.Launch();
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(Chest().CountRewardReceived, 0);
}

TEST_F(RewardChestTest, SavedCountersAreCutToTheLadder) {
    // The first value is the claims received, the second the ads watched: 9 ads are cut to the
    // ladder's 6, while 3 claims are kept.
    const Dto::Profile::RewardChest saved{3, 9};
    Core::Profile::RewardChest chest(&saved);
    EXPECT_EQ(chest.CountAdsWatched, 6);
    EXPECT_EQ(chest.CountRewardReceived, 3);
    EXPECT_EQ(Core::Profile::RewardChest(nullptr).CountAdsWatched, 0);
}

// Two completed videos are announced and one counts: the type decides, and a source other than the
// chest's own is no obstacle.
TEST_F(RewardChestTest, CountsTheAdServicesCompletedRewardedVideos) {
    IAdvertisementService* ads = Manager<GameMasterManager>::Instance()->Services().AdvertisementService();
    ASSERT_NE(ads, nullptr);
    ads->OnVideoCompleted().Invoke(AdSource::None, AdType::Reward, true);
    ads->OnVideoCompleted().Invoke(AdSource::None, AdType::Interstitial, true);
    EXPECT_EQ(Chest().CountAdsWatched, 1);
}

TEST_F(RewardChestTest, ChangesAreAnnounced) {
    int updates = 0;
    Chest().OnUpdate.AddListener([&] { ++updates; });
    Videos(1);
    Chest().GetReward();
    // One update for the video and one for the claim.
    EXPECT_EQ(updates, 2);
    // The chest step announces once too, before its window opens.
    Chest().SetAdsReceivedCount(5);
    updates = 0;
    Chest().GetReward();
    EXPECT_EQ(updates, 1);
}

TEST_F(RewardChestTest, LeavesTheAdServiceEvenAfterTheGameMasterWent) {
    // Held as a Ref so that the checks below can tell whether the service still exists once the
    // game master is destroyed.
    const engine::Ref<IAdvertisementService> ads =
        Manager<GameMasterManager>::Instance()->Services().AdvertisementService();
    ASSERT_TRUE(ads);
    // A chest beside the player's, with a listener of its own and a lifetime that the test
    // controls.
    auto chest = std::make_unique<Core::Profile::RewardChest>();
    engine::DestroyImmediate(&Manager<GameMasterManager>::Instance()->GetGameObject());
    ASSERT_TRUE(ads);
    // Counted after the game master is gone and before the chest is freed, so the difference of
    // one belongs to this chest alone.
    const int listening = ads->OnVideoCompleted().ListenerCount();
    chest.reset();
    EXPECT_EQ(ads->OnVideoCompleted().ListenerCount(), listening - 1);
    ads->OnVideoCompleted().Invoke(AdSource::None, AdType::Reward, true);  // reaches no freed chest
}

}  // namespace
