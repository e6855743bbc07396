/*
 * Checks the New Year prize ladder on a launched game, with the event reached through the player's
 * profile. The tests follow one cycle: SetLevel with a completed stage readies a prize, TakePrize
 * pays it and sets the wait for the next, and the manual clock in the launcher supplies the times
 * compared. They also pin the starting values, the end of the ladder and a level that was not
 * completed.
 */
#include "game/profile/NewYearEvent.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/records/NewYearEvent.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

// The shipped ladder has five prizes.
class NewYearEventTest : public ::testing::Test {
protected:
    NewYearEventTest() {
        game.Launch();
        // Requests are only logged: each prize's window is done at once.
        ProfileWindows::SetHandler(nullptr);
    }
    Core::Profile::NewYearEvent& Event() { return game.Player().NewYearEvent; }

    long long Now() const { return Manager<TimeManager>::Instance()->NowUnixSeconds(); }
    void Advance(long long seconds) { game.SetNow(game.clock->UtcNowSeconds() + seconds); }

    ProfileTest::Launcher game;
};

TEST_F(NewYearEventTest, ANewOrMissingRecordStartsBeforeTheFirstPrize) {
    EXPECT_EQ(Event().PrizeGot, -1);
    EXPECT_EQ(Event().LastStage, -1);
    EXPECT_EQ(Event().TimerNextPrize, 0);
    EXPECT_EQ(Event().Timer, Now() + 604800);
    EXPECT_TRUE(Event().IsEnded());

    Core::Profile::NewYearEvent missing(nullptr);
    EXPECT_EQ(missing.PrizeGot, -1);
    // The four values differ, so a mix-up between PrizeGot (2) and LastStage (3) would show.
    const Dto::Profile::NewYearEvent saved{2, 99, 77, 3};
    Core::Profile::NewYearEvent loaded(&saved);
    EXPECT_EQ(loaded.PrizeGot, 2);
    EXPECT_EQ(loaded.LastStage, 3);
    EXPECT_FALSE(loaded.PrizeReadyToTake);
}

TEST_F(NewYearEventTest, EachCompletedStageReadiesTheNextPrizeWithATwelveHourWait) {
    int after = 0;
    // With no prize ready the callback still runs, but PrizeGot must stay at -1.
    Event().TakePrize(false, [&] { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Event().PrizeGot, -1);

    for (int prize = 0; prize < 5; ++prize) {
        SCOPED_TRACE(prize);
        Event().SetLevel(prize, true);
        EXPECT_TRUE(Event().PrizeReadyToTake);
        const long long gold = game.Player().Wallet.Get(WalletCurrencyType::Gold);
        const long long waitBefore = Event().TimerNextPrize;
        Advance(43200);
        Event().TakePrize(false, [&] { ++after; });
        EXPECT_EQ(Event().PrizeGot, prize);
        EXPECT_FALSE(Event().PrizeReadyToTake);
        // Prizes 0 to 3 start a new twelve-hour wait, counted from the moment of taking. Prize 4
        // is the last, so the timer keeps the value it had before.
        EXPECT_EQ(Event().TimerNextPrize, prize <= 3 ? Now() + 43200 : waitBefore);
        if (prize == 0) {
            EXPECT_GE(game.Player().Wallet.Get(WalletCurrencyType::Gold), gold + 100);
        }
    }
    EXPECT_EQ(Event().LastStage, 4);
    EXPECT_TRUE(Event().AllPrizeReceived());
    EXPECT_EQ(after, 6);

    engine::LogCapture log;
    // The ladder is used up here: the call logs one error and leaves PrizeGot at 4, yet still runs
    // its callback, so 6 becomes 7.
    Event().TakePrize(true, [&] { ++after; });
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no5:4"), 1);
    EXPECT_EQ(after, 7);
    EXPECT_EQ(Event().PrizeGot, 4);
}

TEST_F(NewYearEventTest, AnUncompletedLevelOnlySaves) {
    engine::LogCapture log;
    int updates = 0;
    Event().OnUpdateEvent.AddListener([&] { ++updates; });
    Event().SetLevel(3, false);
    EXPECT_EQ(log.Count("Save profile"), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Event().PrizeReadyToTake);
    EXPECT_EQ(Event().LastStage, -1);
}

}  // namespace
