#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "game/meta/home/HomeAdsOffer.h"
#include "game/meta/home/HomeChest.h"
#include "game/meta/home/HomeSnake.h"
#include "game/meta/home/HomeWorm.h"
#include "game/profile/ProfileEvents.h"
#include "game/ui/windows/WindowChestReward.h"
#include "game/ui/windows/WindowNoAdsSpecialOffer.h"
#include "tests/game/meta/home/HomeTestSupport.h"

namespace {

class HomeWidgetsTest : public HomeTest::HomeFixture {
protected:
    float Fill(const engine::Component& tile, std::string_view path) {
        return Part(tile, path).GetComponent<engine::Image>()->FillAmount();
    }
    /// Sets the timer so that `left` seconds remain of its period.
    void LeaveOnTimer(TimerType type, long long left) {
        const auto timer = Timer(type);
        timer->Start = clock->UtcNowMilliseconds() / 1000 - (timer->Period - left);
    }
};

TEST_F(HomeWidgetsTest, TheFruitIsTheCurrentLevelsKindElseAnApple) {
    Enter(0);
    ASSERT_NE(Screen().FruitL.Get(), nullptr);
    EXPECT_TRUE(Screen().FruitL->GetGameObject().Name().starts_with("HomeFruitApple"))
        << "the levels made in code are apples";
    EXPECT_EQ(Screen().FruitL->Worm().size(), 3u);

    HomeFruit* melon = Screen().ShowFruit(FruitsType::Melon);
    ASSERT_NE(melon, nullptr);
    EXPECT_TRUE(melon->GetGameObject().Name().starts_with("HomeFruitMelon"));
    HomeFruit* pumpkin = Screen().ShowFruit(FruitsType::Pumpkin);
    ASSERT_NE(pumpkin, nullptr);
    EXPECT_TRUE(pumpkin->GetGameObject().Name().starts_with("HomeFruitApple")) << "no pumpkin: the apple";

    // A screen without fruits shows none.
    engine::GameObject* bare = engine::GameObject::Create("BareScreen");
    EXPECT_EQ(bare->AddComponent<HomeScreen>()->ShowFruit(FruitsType::Melon), nullptr);
}

// The worms alternate their looks, 5 to 7 real seconds each; a worm with one look plays it once.
TEST_F(HomeWidgetsTest, WormsNeverRepeatALookAndPauseFiveToSevenSeconds) {
    Enter(0);
    HomeWorm& worm = *Screen().FruitL->Worm()[0];
    std::vector<std::pair<std::string, double>> changes{
        {worm.LastPlayedAnimation(), world.Time().RealtimeSinceStartup}};
    while (changes.size() < 12) {
        RunFrames(1);
        if (worm.LastPlayedAnimation() != changes.back().first)
            changes.emplace_back(worm.LastPlayedAnimation(), world.Time().RealtimeSinceStartup);
    }
    for (size_t i = 2; i < changes.size(); ++i) {
        const double pause = changes[i].second - changes[i - 1].second;
        EXPECT_GE(pause, 5.0 - 1e-3) << i;
        EXPECT_LE(pause, 7.0 + 2 * Frame) << i;
    }

    engine::Assets::Mount("Test/OneLookWorm", R"({"objects": [{"id": 1, "name": "Worm", "components": [
        {"type": "Animator", "id": 2},
        {"type": "HomeWorm", "id": 3, "fields": {"_animator": {"$ref": 2},
            "_animations": [{"Name": "wiggle", "Audio": ""}]}}]}]})");
    HomeWorm* lone = engine::Instantiate("Test/OneLookWorm", nullptr)->GetComponent<HomeWorm>();
    RunFor(20);
    EXPECT_EQ(lone->LastPlayedAnimation(), "wiggle") << "played once, then stopped";
}

// The chest tile: its bar shows the ladder's steps taken, a video asked for from it counts a step
// through the ad service's completion and opens the chest window, and the bar eases to a new
// step between 0.6 s and 1.6 s after it.
TEST_F(HomeWidgetsTest, TheChestTileCountsAVideoAndEasesItsBar) {
    Begin(0);
    Player().RewardChest.SetAdsWatchedCount(2);
    Player().RewardChest.SetAdsReceivedCount(2);
    Reenter();
    HomeChest& chest = Tile<HomeChest>();
    EXPECT_FLOAT_EQ(HomeChest::GetFill(), 0.4f);
    EXPECT_FLOAT_EQ(Fill(chest, "Bar/Fill"), 0.4f);
    EXPECT_TRUE(Shown(chest, "ButtonAds"));
    EXPECT_FALSE(Shown(chest, "ButtonGet"));

    Press(chest, "ButtonAds");
    WatchVideo();
    EXPECT_EQ(Player().RewardChest.CountAdsWatched, 3) << "counted by the ad service's completion";
    ASSERT_TRUE(Windows().IsOpen<WindowChestReward>());
    EXPECT_TRUE(Shown(chest, "ButtonGet"));
    EXPECT_FALSE(Shown(chest, "ButtonAds"));

    Player().RewardChest.GetReward();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Fill(chest, "Bar/Fill"), 0.4f);
    RunFor(1.2);
    EXPECT_FLOAT_EQ(Fill(chest, "Bar/Fill"), 0.6f);
    EXPECT_FALSE(Shown(chest, "ButtonGet"));
}

// The snake tile: locked with the text for stage 3 up to the second stage; then the attempts on
// its dot, the refill bar and the time to the next attempt, refreshed every second.
TEST_F(HomeWidgetsTest, TheSnakeTileShowsItsAttemptsOnceOpen) {
    Enter(2);
    HomeSnake& snake = Tile<HomeSnake>();
    EXPECT_TRUE(Shown(snake, "Lock"));
    EXPECT_EQ(TextAt(snake, "Lock/Title"), "Opens at stage 3");
    EXPECT_FALSE(Shown(snake, "Dot/Mark"));

    Progress().Stages[2]->Complete(true);
    Reenter();
    HomeSnake& open = Tile<HomeSnake>();
    EXPECT_FALSE(Shown(open, "Lock"));
    EXPECT_EQ(TextAt(open, "Dot/Mark/Count"), "3");
    EXPECT_EQ(TextAt(open, "Time"), "");
    EXPECT_FLOAT_EQ(Fill(open, "Bar/Fill"), 1.0f);

    LeaveAttempts(TimerType::LevelSnake, 1);
    RunFor(1.1);
    EXPECT_EQ(TextAt(open, "Dot/Mark/Count"), "1");
    EXPECT_FLOAT_EQ(Fill(open, "Bar/Fill"), 1.0f / 3);
    EXPECT_EQ(TextAt(open, "Time").size(), 5u) << "minutes and seconds";
    SetNow(clock->UtcNowMilliseconds() / 1000 + 1201);
    RunFor(1.1);
    EXPECT_EQ(TextAt(open, "Dot/Mark/Count"), "2");
}

// The no-ads badge over the offer timer: the countdown of the hour above 342000 s, hidden below,
// restarted when run out; gone at once and for good when the pack is bought.
TEST_F(HomeWidgetsTest, TheNoAdsBadgeCountsDownTheOffersHour) {
    Enter(0);
    HomeAdsOffer& offer = Tile<HomeAdsOffer>();
    struct Case {
        long long Left;
        bool Shown;
        std::string Title;
    };
    for (const Case& c : {Case{342000 + 3600, true, "01:00:00"}, Case{342001, true, "00:00:01"},
                          Case{342000, false, ""}, Case{100, false, ""}}) {
        SCOPED_TRACE(c.Left);
        LeaveOnTimer(TimerType::NoAdsOffer, c.Left);
        offer.OnTick();
        EXPECT_EQ(Shown(offer, "Badge"), c.Shown);
        if (c.Shown) {
            EXPECT_EQ(TextAt(offer, "Badge/Countdown"), c.Title);
        }
    }
    LeaveOnTimer(TimerType::NoAdsOffer, 0);
    offer.OnTick();
    EXPECT_TRUE(Shown(offer, "Badge"));
    EXPECT_EQ(Timer(TimerType::NoAdsOffer)->TimeLeft(), 345600) << "restarted";

    Press(offer, "Badge");
    EXPECT_TRUE(Windows().IsOpen<WindowNoAdsSpecialOffer>());

    Shop().BuyShopPack(Pack("pack_no_ads"));
    RunFrames(3);
    EXPECT_FALSE(Shown(offer, "Badge"));
    Reenter();
    EXPECT_FALSE(Shown(Tile<HomeAdsOffer>(), "Badge")) << "still hidden on the next visit";
}

}  // namespace
