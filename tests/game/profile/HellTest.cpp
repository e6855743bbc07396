/*
 * Tests the hell of a player's profile, where buildings are bought with gold, take time to
 * construct and then earn gold in periods. The fixture launches the game, fixes the clock and adds
 * 1000 gold, and the tests move the clock forward and compare gold, timers and recorded events.
 * Time never passes by itself here, so every expected number of seconds follows from the last
 * SetNow() and the calls made since. Later tests cover levels, circles and the loading of saved
 * data.
 */
#include <climits>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/profile/ProfileEvents.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

struct HellRecorder {
    std::vector<int> Levels;
    std::vector<std::string> Removed;
    int Harvests = 0;
    void OnLevel(const HellLevelUpEvent& e) { Levels.push_back(e.Level); }
    void OnRemove(const HellRemoveBuildEvent& e) { Removed.push_back(e.building->Static->Id()); }
    void OnMoney(const HellBuildGetMoneyEvent&) { ++Harvests; }
};

// The shipped hell tables: the forge (type 0) earns 10 gold every hour and builds at once; its
// second level costs 150, earns 25 and takes 60 seconds to build. The mine is type 1.
class HellTest : public ::testing::Test {
protected:
    HellTest() {
        game.Launch();
        // Set after the launch and before any purchase, so building timers count from a known
        // second.
        game.SetNow(start);
        EventManager& bus = *Manager<EventManager>::Instance();
        bus.Subscribe(EventHandler<HellLevelUpEvent>::Bind<&HellRecorder::OnLevel>(&recorder));
        bus.Subscribe(EventHandler<HellRemoveBuildEvent>::Bind<&HellRecorder::OnRemove>(&recorder));
        bus.Subscribe(EventHandler<HellBuildGetMoneyEvent>::Bind<&HellRecorder::OnMoney>(&recorder));
        game.Player().Wallet.Add(WalletCurrencyType::Gold, 1000);
    }
    Core::Profile::Hell& Hell() { return game.Player().Hell; }
    long long Gold() { return game.Player().Wallet.Get(WalletCurrencyType::Gold); }
    std::shared_ptr<Data::HellBuilding> Record(const char* id) {
        return Manager<ProviderManager>::Instance()->Data().HellData().GetBuilding(id);
    }

    static constexpr long long start = 1'800'000'000;
    ProfileTest::Launcher game;
    HellRecorder recorder;
};

TEST_F(HellTest, GoldIsReadyEachPeriodAndALateHarvestYieldsOneGain) {
    ASSERT_TRUE(Hell().BuyBuilding(Record("hell_building_saw_1")));
    const auto forge = Hell().GetBuildingByType(0);
    ASSERT_TRUE(forge->IsBuild);
    // The first forge costs 50 of the 1000 gold.
    EXPECT_EQ(Gold(), 950);

    // The steps build on each other and must run in this order. A harvest restarts the period from
    // the moment it is made. The third comes at start + 18000 and earns 10 once, so ten seconds
    // later 3590 of the 3600 are left.
    struct Step {
        long long at;
        bool harvested;
        long long gold;
        long long timeLeft;
    } steps[] = {
        {start + 3599, false, 950, 1},
        {start + 3600, true, 960, 3600},
        {start + 3600 + 3 * 3600 + 3600, true, 970, 3600},  // three hours late: one gain
        {start + 5 * 3600 + 10, false, 970, 3590},
    };
    for (const Step& step : steps) {
        game.SetNow(step.at);
        EXPECT_EQ(Hell().HarvestBuilding(forge), step.harvested);
        EXPECT_EQ(Gold(), step.gold);
        EXPECT_EQ(forge->TimeLeft(), step.timeLeft);
    }
    EXPECT_EQ(recorder.Harvests, 2);
}

TEST_F(HellTest, AnUpgradeUnderConstructionOpensAndThenEarns) {
    ASSERT_TRUE(Hell().BuyBuilding(Record("hell_building_saw_1")));
    game.SetNow(start + 1000);
    ASSERT_TRUE(Hell().LevelUpBuilding(*Record("hell_building_saw_1")));
    EXPECT_EQ(recorder.Removed, (std::vector<std::string>{"hell_building_saw_1"}));
    ASSERT_EQ(Hell().Buildings.size(), 1u);
    const auto forge = Hell().GetBuildingByType(0);
    EXPECT_EQ(forge->Static->Id(), "hell_building_saw_2");
    EXPECT_EQ(forge->LastCheckTime, start);  // taken over from the replaced level
    EXPECT_FALSE(forge->IsBuild);
    EXPECT_EQ(forge->BuildTimeLeft(), 60);
    // While construction runs there is no harvest to wait for, so the time left is the largest
    // value rather than 0, which would read as ready. The span version gives a fixed 9999 instead.
    EXPECT_EQ(forge->TimeLeft(), LLONG_MAX);
    EXPECT_FALSE(Hell().GotHarvest());
    EXPECT_FALSE(Hell().HarvestBuilding(forge));
    EXPECT_EQ(forge->SpanTimeLeft().count(), 9999);

    game.SetNow(start + 1000 + 60 + 500);
    EXPECT_LE(forge->BuildTimeLeft(), 0);
    EXPECT_FALSE(forge->IsBuild);  // never opens by itself
    // Opening starts a fresh period at the current time. Neither the 500 seconds since
    // construction ended nor the check time taken from the old level counts towards it.
    forge->Build();
    EXPECT_EQ(forge->TimeLeft(), 3600);
    forge->SpeedUp(1800);
    EXPECT_EQ(forge->TimeLeft(), 1800);
    forge->CompleteTimer();
    EXPECT_TRUE(Hell().HarvestBuilding(*forge->Static));
    // 50 for the forge, 150 for its upgrade and one harvest of 25 leave 825.
    EXPECT_EQ(Gold(), 1000 - 50 - 150 + 25);
    EXPECT_TRUE(Hell().GetAvailableBuildBuilding().size() == 1);  // the forge is at its top level
    // Levels count from 0, so the second one is 1.
    EXPECT_EQ(Hell().GetBuildingLevel(*forge), 1);
}

TEST_F(HellTest, SpeedingUpAConstructionAndRefusingWithoutGold) {
    Data::HellBuilding longBuild("hell_long", 5, 0, 1, 60, 100000);
    auto owned = std::make_shared<Core::Profile::HellBuilding>(std::make_shared<Data::HellBuilding>(longBuild));
    owned->SpeedUpBuilding();
    // Speeding up cuts the remaining construction to one second, not to zero.
    EXPECT_EQ(owned->BuildTimeLeft(), 1);

    // Takes away exactly what the fixture added, so the price of 120 can't be paid. The refusal
    // must leave no building behind.
    game.Player().Wallet.Remove(WalletCurrencyType::Gold, 1000);
    engine::LogCapture log;
    EXPECT_FALSE(Hell().BuyBuilding(Record("hell_building_2")));
    EXPECT_EQ(log.Count("BuyBuilding Need gold 120:hell_building_2"), 1);
    EXPECT_TRUE(Hell().Buildings.empty());
}

TEST_F(HellTest, LevelsOpenACircleEveryFiveLevels) {
    Hell().Level = 4;
    // Seven costs summing to 245, one for each level from 5 to 11, with nothing left over. Levels
    // 5 and 10 each add a circle to the first one.
    Hell().AddExp(20 + 25 + 30 + 35 + 40 + 45 + 50);
    EXPECT_EQ(Hell().Level, 11);
    EXPECT_EQ(Hell().Circles, 3);
    EXPECT_EQ(recorder.Levels, (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(HellTest, SavedBuildingsRebindByIdOnePerKind) {
    Dto::Profile::Hell saved;
    saved.Level = 50;
    saved.Circles = 0;
    // The first two records are levels of one kind, so only one is kept and the clash is logged.
    // The third has no table record and is dropped.
    saved.Buildings = {
        {0, false, 0, 5, 0, "hell_building_saw_1"}, {0, true, 0, 6, 1, "hell_building_saw_2"}, {1, false, 9, 7, 0, "gone"}};
    engine::LogCapture log;
    const Core::Profile::Hell hell(&saved);
    EXPECT_EQ(hell.Level, 12);
    EXPECT_EQ(hell.Circles, 1);
    ASSERT_EQ(hell.Buildings.size(), 1u);
    EXPECT_TRUE(hell.Buildings[0]->IsBuild);  // a BuildEndTime of 0 is built
    EXPECT_EQ(log.Count("Same building!"), 1);
    EXPECT_EQ(log.Count("Builds not exist gone:"), 1);
}

}  // namespace
