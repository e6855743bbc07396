/*
 * Drives the heaven of a player's profile in a launched game: butterfly drops and grants,
 * experience, circles, buildings and the repair of saved values. The fixture hooks a recorder to
 * the event bus and a handler to the profile windows, so a test can call Heaven() and then check
 * both the new state and what was announced. Cases in a loop share one profile, which is why each
 * round first resets the fields and lists it reads. Tests that replace tables or assets do so
 * before the call that depends on them.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfileWindows.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

// Keeps levels and building ids in the order the events arrive, so tests can check the sequence as
// well as the number. The bus is given its address, so it has to stay in place while events are
// sent.
struct HeavenRecorder {
    std::vector<int> Levels;
    std::vector<std::string> Created;
    std::vector<std::string> Removed;
    void OnLevel(const HeavenLevelUpEvent& e) { Levels.push_back(e.Level); }
    void OnCreate(const HeavenCreateBuildEvent& e) { Created.push_back(e.building->Static->Id()); }
    void OnRemove(const HeavenRemoveBuildEvent& e) { Removed.push_back(e.building->Static->Id()); }
};

// The shipped heaven tables: experience 0, 5, 10, 20, 35 ...; three circles opening at levels 3
// and 6; butterfly levels cost 3, 6, 10.
class HeavenTest : public ::testing::Test {
protected:
    HeavenTest() {
        // Comes first, because the bus used below belongs to the launched game.
        game.Launch();
        EventManager& bus = *Manager<EventManager>::Instance();
        bus.Subscribe(EventHandler<HeavenLevelUpEvent>::Bind<&HeavenRecorder::OnLevel>(&recorder));
        bus.Subscribe(EventHandler<HeavenCreateBuildEvent>::Bind<&HeavenRecorder::OnCreate>(&recorder));
        bus.Subscribe(EventHandler<HeavenRemoveBuildEvent>::Bind<&HeavenRecorder::OnRemove>(&recorder));
        ProfileWindows::SetHandler(
            [this](ProfileWindow window, const auto&, const auto&) { windows.push_back(window); });
    }
    // The handler is static and captures this fixture. Left in place, it would write into a
    // destroyed list when a later test opens a window.
    ~HeavenTest() override { ProfileWindows::SetHandler(nullptr); }

    Core::Profile::Heaven& Heaven() { return game.Player().Heaven; }
    // Looked up on each call because UseDrops() swaps the whole object. A reference kept from
    // before the swap would not see the new tables.
    HeavenData& Tables() { return Manager<ProviderManager>::Instance()->Data().HeavenData(); }
    // Replaces all the heaven tables, not just the drops: only a two-entry experience table and
    // the given drops are filled in. A test that needs butterflies or buildings can't look them up
    // after this call.
    void UseDrops(std::vector<HeavenData::ButterflyDropContainer> drops) {
        HeavenData::Tables tables;
        tables.Exp = {std::make_shared<HeavenExp>(std::vector<int>{0, 5})};
        tables.Drops = std::move(drops);
        Manager<ProviderManager>::Instance()->Data().SetHeavenData(std::make_shared<HeavenData>(std::move(tables)));
        Tables().Init();
    }

    ProfileTest::Launcher game;
    HeavenRecorder recorder;
    std::vector<ProfileWindow> windows;
};

TEST_F(HeavenTest, DropsAreDrawnByWeight) {
    using Drop = HeavenData::ButterflyDropContainer;
    struct Case {
        const char* name;
        std::vector<Drop> drops;
        // Expected share of each rarity over the draws; none for an empty table.
        std::map<ButterflyType, double> shares;
    } cases[] = {
        {"3 to 1",
         {{ButterflyType::Cute, 3}, {ButterflyType::Rare, 1}},
         {{ButterflyType::Cute, 0.75}, {ButterflyType::Rare, 0.25}}},
        {"fractions",
         {{ButterflyType::Epic, 0.25f}, {ButterflyType::Cute, 0.75f}},
         {{ButterflyType::Cute, 0.75}, {ButterflyType::Epic, 0.25}}},
        {"all zero: the last in table order",
         {{ButterflyType::Rare, 0}, {ButterflyType::Mythic, 0}},
         {{ButterflyType::Mythic, 1.0}}},
        {"empty", {}, {}},
    };
    // A fixed seed makes the draws the same on every run, so the shares can't fail by chance.
    engine::Random::Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseDrops(c.drops);
        std::map<ButterflyType, int> counts;
        constexpr int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            const auto drop = Heaven().GetDrop();
            // An empty table must give no drop on every draw, not just now and then.
            ASSERT_EQ(drop.has_value(), !c.shares.empty());
            if (drop) ++counts[drop->Type];
        }
        // Weights 3 and 1 give 3 / (3 + 1) = 0.75, or 3000 of 4000 draws, and the tolerance allows
        // 120 either way. A rarity that was never drawn reads as 0 here, because the map creates
        // the missing entry.
        for (const auto& [type, share] : c.shares) EXPECT_NEAR(counts[type] / double(draws), share, 0.03);
    }
}

TEST_F(HeavenTest, ExperienceGainsLevelsOneByOneWithEventsWindowsAndCircles) {
    // Each level costs its own table entry, and the rest is carried over. From level 0 with 1
    // point, a gain of 34 makes 35, which pays 5 + 10 + 20 and ends at level 3 with 0 left. From
    // level 2, 188 points pay 20, 35, 50 and 80 and leave 3. At level 9 the stored experience
    // falls to 0.
    struct Case {
        const char* name;
        int level, exp, gain;
        int becomeLevel, becomeExp, circles;
        std::vector<int> events;
    } cases[] = {
        {"below the next level", 0, 0, 4, 0, 4, 1, {}},
        {"a negative amount adds", 0, 0, -5, 1, 0, 1, {1}},
        {"three levels and a circle", 0, 1, 34, 3, 0, 2, {1, 2, 3}},
        {"to the sixth level: the third circle", 2, 0, 20 + 35 + 50 + 80 + 3, 6, 3, 3, {3, 4, 5, 6}},
        {"at the last level nothing is gained", 9, 7, 500, 9, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heaven().Level = c.level;
        Heaven().CurrentExp = c.exp;
        // Circles open only for levels passed during the call. That is why the case that starts at
        // level 9 still ends with one circle.
        Heaven().Circles = 1;
        recorder.Levels.clear();
        windows.clear();
        Heaven().AddExp(c.gain);
        EXPECT_EQ(Heaven().Level, c.becomeLevel);
        EXPECT_EQ(Heaven().CurrentExp, c.becomeExp);
        EXPECT_EQ(Heaven().Circles, c.circles);
        EXPECT_EQ(recorder.Levels, c.events);
        // One window is requested for each level gained, not one for the whole call.
        EXPECT_EQ(std::count(windows.begin(), windows.end(), ProfileWindow::HeavenLevelUp),
                  static_cast<long>(c.events.size()));
    }
}

TEST_F(HeavenTest, ACircleOpenedOutsideTheHeavenSceneWaitsInThePreferences) {
    // Clears any value left from before, so that the flag found below can only come from this
    // call.
    PrefsHelper::Remove(PrefsType::HeavenNewCircle);
    // The sum is 35, exactly what level 3 costs from zero, and that level opens the second circle.
    Heaven().AddExp(5 + 10 + 20);
    EXPECT_EQ(Heaven().Circles, 2);
    EXPECT_TRUE(PrefsHelper::Load<bool>(PrefsType::HeavenNewCircle));
    EXPECT_EQ(std::count(windows.begin(), windows.end(), ProfileWindow::HeavenCircleLevelUp), 0);
}

TEST_F(HeavenTest, AnOwnedButterflyGainsOnePointAndANewOneItsCountLessOne) {
    const auto butterfly = Tables().GetButterfly("BUTTERFLY_1");  // ids ignore case
    ASSERT_NE(butterfly, nullptr);
    // The first level costs 3 points. An owned butterfly with 2 gets 1 more, pays 3 and stands at
    // level 1 with 0. A new one granted 5 uses one for itself, so 4 points pay 3 and leave 1. For
    // an owned one the size of the grant doesn't matter: 5 still adds a single point.
    struct Case {
        const char* name;
        bool owned;
        int count, level;  // before
        int grant;
        bool recorded;
        int becomeLevel, becomeCount;
    } cases[] = {
        {"owned, whatever the count", true, 0, 0, 5, true, 0, 1},
        {"owned, the point raises a level", true, 2, 0, 1, true, 1, 0},
        {"new with 3: two points", false, 0, 0, 3, true, 0, 2},
        {"new with 5: four points, one level", false, 0, 0, 5, true, 1, 1},
        {"new with 1: no point", false, 0, 0, 1, true, 0, 0},
        {"new with 0: nothing", false, 0, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heaven().Butterfly.clear();
        if (c.owned) {
            Heaven().Butterfly.push_back(std::make_shared<Core::Profile::Butterfly>(butterfly));
            Heaven().Butterfly[0]->Count = c.count;
            Heaven().Butterfly[0]->Level = c.level;
        }
        Heaven().AddButterfly(butterfly, c.grant);
        ASSERT_EQ(Heaven().Butterfly.size(), c.recorded ? 1u : 0u);
        // Nothing was added, so there is no entry 0 to look at.
        if (!c.recorded) continue;
        EXPECT_EQ(Heaven().Butterfly[0]->Level, c.becomeLevel);
        EXPECT_EQ(Heaven().Butterfly[0]->Count, c.becomeCount);
        // The mark for an unseen level-up is set only when this grant raised the level.
        EXPECT_EQ(Heaven().Butterfly[0]->LevelUpNotSeen, c.becomeLevel > c.level);
    }
}

TEST_F(HeavenTest, ANewButterflyIsSavedWithItsGrant) {
    engine::LogCapture log;
    Heaven().AddButterfly(Tables().GetButterfly("butterfly_2"), 1);
    EXPECT_EQ(log.Count("Save profile"), 1);
    // Launches again to read the profile back from storage. Heaven() is looked up anew afterwards,
    // so the checks see the loaded state and not the object changed above.
    game.Launch();
    ASSERT_EQ(Heaven().Butterfly.size(), 1u);
    EXPECT_EQ(Heaven().Butterfly[0]->Static->Id(), "butterfly_2");
}

TEST_F(HeavenTest, BuyingOnATakenPlaceReplacesTheEquippedBuilding) {
    // The second shares the first's place here, as two buildings of a place do.
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 200);
    const auto first = Tables().GetBuilding("heaven_building_1");
    // The gold checks rely on this price: a free first building leaves all 200 for the second.
    ASSERT_EQ(Tables().GetBuildPrice(first.get()), 0);
    const auto second = std::make_shared<Data::HeavenBuilding>("heaven_building_2", 2, first->Place());
    ASSERT_TRUE(Heaven().BuyBuilding(first, true));
    EXPECT_FALSE(Heaven().BuyBuilding(second, true));  // 250 gold, 200 left
    // The second argument decides whether the price is taken. With false the purchase succeeds
    // although the gold is short, and the wallet stays at 200.
    EXPECT_TRUE(Heaven().BuyBuilding(second, false));
    EXPECT_EQ(recorder.Created, (std::vector<std::string>{"heaven_building_1", "heaven_building_2"}));
    // Removed here means taken off its place. The first building stays owned, which is why it can
    // still be found below and equipped again.
    EXPECT_EQ(recorder.Removed, (std::vector<std::string>{"heaven_building_1"}));
    EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gold), 200);
    EXPECT_FALSE(Heaven().GetBuilding("heaven_building_1")->Equip);
    EXPECT_TRUE(Heaven().GetBuilding("heaven_building_2")->Equip);

    recorder.Created.clear();
    // Returns true because the building ends up equipped, but sends no event for a change that
    // didn't happen.
    EXPECT_TRUE(Heaven().EquipBuilding("heaven_building_2"));  // already equipped: nothing
    EXPECT_TRUE(recorder.Created.empty());
    EXPECT_TRUE(Heaven().EquipBuilding("heaven_building_1"));
    EXPECT_EQ(recorder.Removed.back(), "heaven_building_2");
    EXPECT_TRUE(Heaven().GetBuilding("heaven_building_1")->Equip);
}

TEST_F(HeavenTest, SavedLevelsAndCirclesAreClampedOnLoad) {
    // Level is held between 0 and 9 and circles between 1 and 3, while negative experience becomes
    // 0. Each value is limited by itself: level 40 becomes 9 but keeps its 3 points.
    struct Case {
        int level, exp, circles;
        int becomeLevel, becomeExp, becomeCircles;
    } cases[] = {
        {40, 3, 2, 9, 3, 2},
        {-4, -7, 0, 0, 0, 1},
        {2, 1, 99, 2, 1, 3},
    };
    // Both buildings on one place.
    engine::Assets::Mount("Worm/Data/Heaven/heaven_building_2",
                          R"({"_id": "heaven_building_2", "_level": 2, "_place": 2})");
    // The tables are read at launch, so the mounted building takes effect only after another one.
    game.Launch();
    for (const Case& c : cases) {
        Dto::Profile::Heaven saved;
        saved.Level = c.level;
        saved.CurrentExp = c.exp;
        saved.Circles = c.circles;
        // Two equipped buildings compete for one place, and the third id has no record. The loader
        // keeps both known buildings but unequips the second, and drops the unknown one.
        saved.Buildings = {{"heaven_building_1", true}, {"heaven_building_2", true}, {"gone", false}};
        // Created anew for each case, so the counts below cover a single load.
        engine::LogCapture log;
        const Core::Profile::Heaven heaven(&saved);
        EXPECT_EQ(heaven.Level, c.becomeLevel);
        EXPECT_EQ(heaven.CurrentExp, c.becomeExp);
        EXPECT_EQ(heaven.Circles, c.becomeCircles);
        ASSERT_EQ(heaven.Buildings.size(), 2u);
        EXPECT_FALSE(heaven.Buildings[1]->Equip);
        EXPECT_EQ(log.Count("Some building already selected, can be only one"), 1);
        EXPECT_EQ(log.Count("Builds not exist gone"), 1);
    }
    // Mounts are global and would change this building for later tests.
    engine::Assets::ClearMounts();
}

}  // namespace
