/*
 * Checks how a timer's stock is spent and refilled as the clock moves, and how saved timers are
 * merged with the built-in set. Time is set by hand through the launcher, and refills show up when
 * the capacity is calculated, so each check first sets the clock and then asks for the capacity.
 */
#include <gtest/gtest.h>

#include "tests/game/profile/ProfileTestSupport.h"

namespace {

class TimerCounterTest : public ::testing::Test {
protected:
    TimerCounterTest() { game.Launch(); }

    ProfileTest::Launcher game;
};

TEST_F(TimerCounterTest, ANewProfileHasTheThreeTimersFull) {
    const auto& counter = game.Player().TimerCounter;
    ASSERT_EQ(counter.Timers.size(), 3u);
    EXPECT_EQ(counter.GetTimer(TimerType::LevelDailyMiteHunt)->CalculateCurrentCapacity(), 3);
    EXPECT_EQ(counter.GetTimer(TimerType::LevelSnake)->Period, 1200);
    EXPECT_EQ(counter.GetTimer(TimerType::NoAdsOffer)->CalculateCurrentCapacity(), 1);
}

TEST_F(TimerCounterTest, TheWorkedRefillExample) {
    game.SetNow(0);
    Core::Profile::Timer timer(TimerType::LevelSnake, 1200, 3, false);
    struct Step {
        long long at;
        bool use;
        int capacity;
        long long start;
        long long timeLeft;
    } steps[] = {
        {0, true, 2, 0, 1200},        {500, true, 1, 0, 700},  // a partial stock keeps its period
        {1200, false, 1, 0, 0},       {1201, false, 2, 1200, 1199},
        {2401, false, 3, 2400, 1199}, {5000, false, 3, 4800, 1000},  // a full stock still moves its start
    };
    // A refill needs more than a full period: at 1200 the stock is still 1 with 0 left, and at
    // 1201 it becomes 2. The start moves by whole periods, not to the current time, so at 5000 it
    // is 4800 and 6000 - 5000 = 1000 remains.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        game.SetNow(step.at);
        if (step.use) {
            EXPECT_TRUE(timer.Subtract());
        }
        EXPECT_EQ(timer.CalculateCurrentCapacity(), step.capacity);
        EXPECT_EQ(timer.Start, step.start);
        EXPECT_EQ(timer.TimeLeft(), step.timeLeft);
    }
}

TEST_F(TimerCounterTest, EmptyStocksRefuseAndSavedTimersTakeTheConstants) {
    game.SetNow(10'000);
    Core::Profile::Timer timer(TimerType::LevelSnake, 1200, 3, false);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(timer.Subtract());
    EXPECT_FALSE(timer.Subtract());
    // Two refills use 2400 of the 3000, leaving 600 of the third period gone and 600 to go. Adding
    // 5 to the stock of 2 then stops at the maximum of 3.
    game.SetNow(10'000 + 3000);  // two and a half periods
    EXPECT_EQ(timer.CalculateCurrentCapacity(), 2);
    EXPECT_EQ(timer.TimeLeft(), 600);
    timer.AddCapacity(5);
    EXPECT_EQ(timer.CurrentCapacity, 3);

    Dto::Profile::TimerCounter saved;
    saved.Timers = {{2, 0, 0, 9, 10, true}, {2, 0, 50, 1, 1, false}};
    Core::Profile::TimerCounter counter(&saved);
    // Initialize overwrites the saved period and reset flag with the constants and adds the types
    // not saved. Lookup returns the first of the two duplicates.
    counter.Initialize();
    ASSERT_EQ(counter.Timers.size(), 4u);  // the duplicate stays, the two missing join
    const auto snake = counter.GetTimer(TimerType::LevelSnake);
    EXPECT_EQ(snake, counter.Timers[0]);
    EXPECT_EQ(snake->Period, 1200);
    EXPECT_FALSE(snake->IsResetOnFull);
    EXPECT_EQ(snake->CalculateCurrentCapacity(), 3);  // 9 saved, clamped to the new maximum
}

}  // namespace
