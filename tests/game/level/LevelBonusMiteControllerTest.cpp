/*
 * Plays the timed bonus mite hunt and checks the best time it stores, the gold it pays and the win
 * it brings. Hunt picks a tool through an event, lets game time pass, marks all mites as torn off
 * and runs on until the end event. The fixture's event handlers note the record's reward and the
 * gold held at the end, which the tests then compare. A stored record or an exchange has to be set
 * up before Hunt, and Hunt works once per test because the noted end is not reset.
 */
#include <gtest/gtest.h>

#include "game/core/storage/PrefsHelper.h"
#include "game/level/LevelEvents.h"
#include "tests/game/level/MiteLevelSupport.h"
#include "tests/support/CaseName.h"

namespace {

class LevelBonusMiteControllerTest : public LevelTest::MiteLevelFixture {
protected:
    LevelBonusMiteControllerTest() {
        StartBonus();
        Manager<EventManager>::Instance()->Subscribe(
            EventHandler<LevelBonusMiteNewRecordEvent>::Bind<&LevelBonusMiteControllerTest::OnRecord>(this));
        Manager<EventManager>::Instance()->Subscribe(
            EventHandler<LevelBonusMiteEndEvent>::Bind<&LevelBonusMiteControllerTest::OnEnd>(this));
    }
    // The handlers are bound to this fixture, so they must be removed before it goes, with the
    // same method and object as when they were added. If the event manager is already gone there
    // is nothing to remove.
    ~LevelBonusMiteControllerTest() override {
        if (!Manager<EventManager>::IsExist()) return;
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<LevelBonusMiteNewRecordEvent>::Bind<&LevelBonusMiteControllerTest::OnRecord>(this));
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<LevelBonusMiteEndEvent>::Bind<&LevelBonusMiteControllerTest::OnEnd>(this));
    }
    void OnRecord(const LevelBonusMiteNewRecordEvent& e) { recordGold = e.GoldGet; }
    // The gold is read inside the event, so it holds what had been paid by the moment the hunt
    // ended.
    void OnEnd(const LevelBonusMiteEndEvent&) { goldAtEnd = Gold(); }
    LevelBonusMiteController& Bonus() { return Controller<LevelBonusMiteController>(); }

    /// A hunt with `tool` that clears the fruit after `seconds` of game time, in 0.1 s frames.
    void Hunt(LevelEquipmentType tool, float seconds) {
        Manager<EventManager>::Instance()->Publish(LevelEquipmentSelectEvent{tool});
        // Adding a half rounds to the nearest frame, so 12.7 seconds gives 127 frames even if the
        // product falls just short of 127.
        const int frames = static_cast<int>(seconds * 10 + 0.5f);
        for (int i = 0; i < frames; ++i) world.RunFrame(0.1f);
        // Raising the count to the maximum stands for tearing off every mite. The controller sees
        // it only in the next frame, so the gold read below is still the amount before the reward.
        Mites().CountDeTouched = Mites().MaxCount;
        goldBefore = Gold();
        // Waits at most 4 seconds of game time for the end event. If it does not come, `goldAtEnd`
        // stays at -1.
        for (int i = 0; i < 40 && goldAtEnd < 0; ++i) world.RunFrame(0.1f);
    }

    int recordGold = -1;
    long long goldBefore = 0;
    long long goldAtEnd = -1;
};

// `Stored` is the record before the hunt, with 0 for none, and `Kept` the one expected after it.
struct Record : engine::NamedCase {
    int Stored;
    float Seconds;
    int Kept;
    bool IsNew;
};

class LevelBonusRecordTest : public LevelBonusMiteControllerTest, public ::testing::WithParamInterface<Record> {};

// The best time is whole seconds, fraction dropped; only a time below the record beats it, and
// under a second keeps 1, since 0 reads as no record.
TEST_P(LevelBonusRecordTest, KeepsTheBestWholeSecondsAndPaysARecord) {
    const Record& row = GetParam();
    PrefsHelper::Save(PrefsType::RecordHand, row.Stored);
    Hunt(LevelEquipmentType::Hand, row.Seconds);
    EXPECT_EQ(Bonus().CurrentRecordType(), StageRecordType::MiteHuntHandCollect);
    // The timer may be off by one 0.1 second frame, with a little room for rounding.
    EXPECT_NEAR(Bonus().Timer(), row.Seconds, 0.11f);
    EXPECT_EQ(PrefsHelper::Load<int>(PrefsType::RecordHand), row.Kept);
    EXPECT_EQ(recordGold, row.IsNew ? 50 : -1);
    ASSERT_GE(goldAtEnd, 0);
    // A record's 50 gold takes the place of the usual 10 and does not come on top of it.
    EXPECT_EQ(goldAtEnd - goldBefore, row.IsNew ? 50 : 10);
}

// 12.7 is kept as 12; 12.4 also drops to 12, which does not beat 12; 11.9 drops to 11 and does;
// 0.6 would drop to 0 and is kept as 1.
INSTANTIATE_TEST_SUITE_P(Times, LevelBonusRecordTest,
                         ::testing::Values(Record{{"First"}, 0, 12.7f, 12, true},
                                           Record{{"NotBelow"}, 12, 12.4f, 12, false},
                                           Record{{"Below"}, 12, 11.9f, 11, true},
                                           Record{{"UnderASecond"}, 0, 0.6f, 1, true}),
                         engine::CaseName());

// The tool is a plain number so that a row can also hold 9, which stands for an unknown tool.
struct ToolRecord : engine::NamedCase {
    int Tool;
    PrefsType Key;
};

class LevelBonusToolTest : public LevelBonusMiteControllerTest, public ::testing::WithParamInterface<ToolRecord> {};

TEST_P(LevelBonusToolTest, EachToolTimesItsOwnRecord) {
    Hunt(static_cast<LevelEquipmentType>(GetParam().Tool), 3.5f);
    EXPECT_EQ(PrefsHelper::Load<int>(GetParam().Key), 3);
}

// The unknown tool's time goes to the hand's record.
INSTANTIATE_TEST_SUITE_P(Tools, LevelBonusToolTest,
                         ::testing::Values(ToolRecord{{"Hand"}, 0, PrefsType::RecordHand},
                                           ToolRecord{{"Gofra"}, 1, PrefsType::RecordGofr},
                                           ToolRecord{{"Crossbow"}, 2, PrefsType::RecordCrossbow},
                                           ToolRecord{{"FlameThrower"}, 3, PrefsType::RecordFlameThrower},
                                           ToolRecord{{"Unknown"}, 9, PrefsType::RecordHand}),
                         engine::CaseName());

// The exchange is added before the hunt ends, when the record is written: 4.5 seconds is stored as
// 4 under the frost thrower's key, and the flame thrower's key is not created at all.
TEST_F(LevelBonusMiteControllerTest, AnExchangeMovesTheFlameThrowersRecordToTheFrostThrowers) {
    Bonus().AddExchange(StageRecordType::MiteHuntFlameThrowerCollect, StageRecordType::MiteHuntFrostThrowerCollect);
    Hunt(LevelEquipmentType::FlameThrower, 4.5f);
    EXPECT_EQ(PrefsHelper::Load<int>(PrefsType::RecordFrostThrower), 4);
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::RecordFlameThrower));
}

TEST_F(LevelBonusMiteControllerTest, TheHuntsEndWinsTheLevel) {
    Hunt(LevelEquipmentType::Hand, 1.0f);
    EXPECT_TRUE(master->IsLevelCompleted());
}

}  // namespace
