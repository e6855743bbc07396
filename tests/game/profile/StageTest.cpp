/*
 * Checks how a stage is bought, numbered, flagged, filled with worms, given record counts and
 * rebuilt from saved data. The fixture launches a game, and most tests then act on stages of its
 * player's progress or on a stage built from made-up data. Purchases are judged by the player's
 * gold balance, worm additions by events sent through the event manager, and saves by counting
 * "Save profile" lines in a captured log. A last test outside the fixture checks which preference
 * key each record type uses.
 */
#include "game/profile/records/Stage.h"

#include <gtest/gtest.h>
#include <utility>

#include "engine/core/Log.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/StageRecordType.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

// Keeps a copy of each event in arrival order. The handler is bound to its address, so it must
// stay alive while worms are being added.
struct WormRecorder {
    std::vector<AddWormsEvent> Events;
    void On(const AddWormsEvent& record) { Events.push_back(record); }
};

class StageTest : public ::testing::Test {
protected:
    StageTest() { game.Launch(); }
    Core::Profile::Player& Player() { return game.Player(); }
    // The number is cast to size_t and not range-checked here, so callers must pass the index of
    // an existing stage.
    Core::Profile::Stage& StageAt(int number) { return *Player().Progress.Stages[static_cast<size_t>(number)]; }

    ProfileTest::Launcher game;
};

TEST_F(StageTest, BuyPaysThePriceOfItsNumber) {
    struct Case {
        long long gold;
        bool goldFree;
        bool bought;
        long long left;
    } cases[] = {
        {100, false, true, 0},  // stage 1 costs exactly 100
        {99, false, false, 99},
        {0, true, true, 0},
        {250, false, true, 150},
    };
    // A purchase either takes the whole price or changes nothing: 250 gold leaves 150, while 99
    // stays 99 and both flags remain false. With goldFree set, an empty balance is enough and
    // stays at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        auto stage = std::make_shared<Core::Profile::Stage>(ProfileTest::MakeStage("Fresh"));
        stage->Number = 1;
        // The player is shared by all cases, so each one must reset the balance the previous
        // purchase left.
        Player().Wallet.Currency[WalletCurrencyType::Gold] = c.gold;
        EXPECT_EQ(stage->Price(), 100);
        EXPECT_EQ(stage->Buy(c.goldFree), c.bought);
        EXPECT_EQ(stage->IsOpen, c.bought);
        EXPECT_EQ(stage->IsBrought, c.bought);
        EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), c.left);
    }
}

TEST_F(StageTest, NumberingToZeroOpensAndBuysForFree) {
    auto locked = std::make_shared<Core::Profile::Stage>(ProfileTest::MakeStage("Locked"));
    locked->SetNumber(3);
    EXPECT_FALSE(locked->IsOpen || locked->IsBrought || locked->IsSeenOpen);
    // Number 3 left all three flags false, but number 0 sets them together. Gold and gems still
    // hold a new wallet's 0 and 25, which shows that nothing was charged.
    locked->SetNumber(0);
    EXPECT_TRUE(locked->IsOpen && locked->IsBrought && locked->IsSeenOpen);
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), 0);
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gem), 25);
}

TEST_F(StageTest, FlagsOnlyEverGetSet) {
    Core::Profile::Stage& stage = StageAt(1);
    // Marking completion as seen also marks the opening as seen, yet it does not open the stage;
    // that takes a separate Open call.
    stage.SetSeenCompleted();
    EXPECT_TRUE(stage.IsSeenOpen && stage.IsSeenCompleted);
    EXPECT_FALSE(stage.IsOpen);
    stage.Open();
    EXPECT_TRUE(stage.IsOpen);
    EXPECT_FALSE(stage.IsAllCompleted());
    stage.Complete();
    EXPECT_TRUE(stage.IsCompleted && stage.IsBrought && stage.IsAllCompleted());
    EXPECT_EQ(stage.FirstUnCompleted(), stage.Levels.front().get());
    EXPECT_EQ(stage.LastUnCompletedOrLast(), stage.Levels.back().get());
    EXPECT_THROW(Core::Profile::Stage().FirstUnCompleted(), std::logic_error);
}

TEST_F(StageTest, WormsAreAnnouncedOneByOneAndSavedOnce) {
    WormRecorder recorder;
    // Subscribing has to come before AddWorm, or the recorder would miss the announcements.
    Manager<EventManager>::Instance()->Subscribe(EventHandler<AddWormsEvent>::Bind<&WormRecorder::On>(&recorder));
    Core::Profile::Stage& stage = StageAt(0);
    engine::LogCapture log;
    stage.AddWorm(WormColorType::Orange, 3);
    EXPECT_EQ(log.Count("Save profile"), 1);
    ASSERT_EQ(recorder.Events.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.Events[i].Stage.get(), &stage);
        EXPECT_EQ(recorder.Events[i].Worm, stage.Worms[i]);
        EXPECT_EQ(stage.Worms[i]->Color, WormColorType::Orange);
        EXPECT_FALSE(stage.Worms[i]->IsRighteous);
        // Names are numbers in text form from 0 to 998; std::stoi would throw on a name that does
        // not start with a number.
        const int name = std::stoi(stage.Worms[i]->Name);
        EXPECT_TRUE(name >= 0 && name <= 998);
    }
    // A count of zero adds no worm but still saves, which takes the running total from 1 to 2.
    stage.AddWorm(WormColorType::Green, 0);
    EXPECT_EQ(log.Count("Save profile"), 2);

    // With three worms the valid indexes are 0 to 2, so -1 and 3 are ignored rather than failing.
    stage.RemoveWorm(-1);
    stage.RemoveWorm(3);
    EXPECT_EQ(stage.Worms.size(), 3u);
    stage.RemoveWorm(0);
    EXPECT_EQ(stage.Worms.size(), 2u);

    // Starting the second level keeps the worms; starting the first one clears them.
    stage.Start(stage.Levels[1].get());
    EXPECT_EQ(stage.Worms.size(), 2u);
    stage.Start(stage.Levels[0].get());
    EXPECT_TRUE(stage.Worms.empty());
}

TEST_F(StageTest, RecordCountsKeepOnePerType) {
    Core::Profile::Stage& stage = StageAt(0);
    engine::LogCapture log;
    // Asking for a missing count is not a pure read: it adds an entry with value 0 and saves the
    // profile.
    const auto hand = stage.GetRecordCount(StageRecordType::MiteHuntHandCollect);
    EXPECT_EQ(hand->Value, 0);
    EXPECT_EQ(stage.StageRecordCount.size(), 1u);
    EXPECT_EQ(log.Count("Save profile"), 1);
    stage.SetRecordCount(StageRecordType::MiteHuntCrossbowCollect, 4);
    // The second write replaces 4 with 9 in the same entry, so the size of 2 is the hand entry
    // plus one crossbow entry.
    stage.SetRecordCount(StageRecordType::MiteHuntCrossbowCollect, 9);
    EXPECT_EQ(stage.StageRecordCount.size(), 2u);
    EXPECT_EQ(stage.GetRecordCount(StageRecordType::MiteHuntCrossbowCollect)->Value, 9);
}

TEST_F(StageTest, SavedLevelsAreMatchedByPosition) {
    const auto data = ProfileTest::MakeStage("S");  // five levels
    for (const size_t saved : {3u, 6u}) {
        SCOPED_TRACE(saved);
        Dto::Profile::Stage record;
        record.Name = "S";
        // The saved scene name matches no level, so only position can carry completion over. Three
        // saved levels complete indexes 0 to 2; with six, all five are complete and the extra one
        // is dropped.
        record.Levels.emplace(saved, Dto::Profile::Level{true, "another scene"});
        record.IsOpen = true;
        record.Number = 7;
        const Core::Profile::Stage stage(record, data);
        ASSERT_EQ(stage.Levels.size(), 5u);
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(stage.Levels[i]->IsCompleted, i < saved) << i;
        EXPECT_EQ(stage.Levels[4]->Static, data->GetLevels()[4]);
        EXPECT_TRUE(stage.IsOpen);
        EXPECT_EQ(stage.Number, 0);  // numbered by the progress
    }
    // A record whose Levels was never set is refused with an exception, not read as a stage
    // without progress.
    Dto::Profile::Stage noLevels;
    EXPECT_THROW(Core::Profile::Stage(noLevels, data), std::runtime_error);
}

TEST_F(StageTest, LevelLookups) {
    Core::Profile::Stage& stage = StageAt(1);
    EXPECT_TRUE(stage.HasLevel("Level_A1_3"));
    // Positions count from zero, so the bonus level, fifth in the stage, gives 4. A scene of
    // another stage gives -1.
    EXPECT_EQ(stage.GetLevelNumberByScene("Level_A1_Bonus"), 4);
    EXPECT_EQ(stage.GetLevelNumberByScene("Level_A0_1"), -1);
    EXPECT_EQ(stage.GetLevelBySceneIndex(2), stage.Levels[1].get());
    EXPECT_FALSE(stage.HasLevelByIndex(42));
    EXPECT_EQ(stage.GetLevel(5), nullptr);
    EXPECT_FALSE(stage.HasLevel(StageAt(0).Levels[0].get()));
}

TEST(StageRecordType, EachToolKeepsItsBestTimeUnderItsOwnKeyAndTheRestUnderTheHands) {
    const std::pair<StageRecordType, PrefsType> cases[] = {
        {StageRecordType::None, PrefsType::RecordHand},
        {StageRecordType::MiteHuntHandCollect, PrefsType::RecordHand},
        {StageRecordType::MiteHuntCrossbowCollect, PrefsType::RecordCrossbow},
        {StageRecordType::MiteHuntGofraCollect, PrefsType::RecordGofr},
        {StageRecordType::MiteHuntFlameThrowerCollect, PrefsType::RecordFlameThrower},
        {StageRecordType::MiteHuntFrostThrowerCollect, PrefsType::RecordFrostThrower},
        {static_cast<StageRecordType>(9), PrefsType::RecordHand},
    };
    // None and the bare number 9 show the fallback: a type without a key of its own shares
    // RecordHand.
    for (const auto& [type, key] : cases) EXPECT_EQ(RecordKeyOf(type), key) << static_cast<int>(type);
}

}  // namespace
