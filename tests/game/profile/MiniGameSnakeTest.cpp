/*
 * Covers the weekly-style league table of the snake game: its first state, the end of a season,
 * the moves of the bots, the daily tries and the reward. The fixture fixes the random seed and the
 * clock, so ratings and reset times can be predicted, and the tests then move the clock by exact
 * seconds to land on a limit or just past it. Several tests write league fields directly to set up
 * a state before calling the method under test.
 */
#include "game/profile/MiniGameSnake.h"

#include <gtest/gtest.h>
#include <numeric>

#include "engine/core/Random.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

// The shipped league table: five leagues, ten bots.
class MiniGameSnakeTest : public ::testing::Test {
protected:
    MiniGameSnakeTest() {
        engine::Random::Seed(5);
        // Clock and offset are set before the launch, because the new league works out its first
        // reset time from them.
        game.clock->SetUtcSeconds(1767225600 + 10 * 3600);  // 12:00 local, two hours east of UTC
        game.clock->SetLocalOffsetSeconds(2 * 3600);
        game.Launch();
    }
    Core::Profile::MiniGameSnake& League() { return game.Player().MiniGames.MiniGameSnake; }
    int PlayerPlace() {
        auto& rows = League().Players;
        // PlayerRowOf() points into the same vector, so the difference is the player's index,
        // counted from 0.
        return static_cast<int>(League().PlayerRowOf() - rows.data());
    }
    long long BotRatings() {
        long long sum = 0;
        for (const auto& row : League().Players) sum += row.IsBot ? row.Rating : 0;
        return sum;
    }
    /// Orders the table so that the player stands at `index`, then ends the season.
    void EndSeasonAt(int index) {
        auto& rows = League().Players;
        // A copy, because the erase below removes this row and moves others, which would leave a
        // pointer to it useless.
        auto player = *League().PlayerRowOf();
        std::erase_if(rows, [](const auto& row) { return !row.IsBot; });
        for (size_t i = 0; i < rows.size(); ++i) rows[i].Rating = 1000 - static_cast<int>(i) * 10;
        // Places the player between two bots so that sorting keeps the index. At index 14 the
        // rating is 865, below the bot with 870 and above the one with 860.
        player.Rating = 1000 - index * 10 + 5;
        rows.insert(rows.begin() + index, player);
        // Moves the last calculation back by a whole season, so the next call finds it finished.
        League().LastTimeCalculate = Now() - Core::Profile::MiniGameSnake::TimeToCalculate;
        League().CalculateRating(false);
    }

    long long Now() const { return Manager<TimeManager>::Instance()->NowUnixSeconds(); }
    void Advance(long long seconds) { game.SetNow(game.clock->UtcNowSeconds() + seconds); }

    ProfileTest::Launcher game;
};

TEST_F(MiniGameSnakeTest, AFreshTableHasFiftyRowsWithThePlayerTwentySixth) {
    ASSERT_EQ(League().Players.size(), 50u);
    EXPECT_EQ(PlayerPlace(), 25);
    EXPECT_EQ(League().PlayerRowOf()->Id, "Player");
    for (const auto& row : League().Players) EXPECT_EQ(row.Rating, 0);
    EXPECT_EQ(League().GetCount(), 2);
}

TEST_F(MiniGameSnakeTest, SeasonEndPromotesTheTopFifteenAndRelegatesFromPlaceThirtyTwo) {
    struct Case {
        int league;
        int place;  // counted from 1
        int after;
    } cases[] = {
        {2, 1, 3},  {2, 15, 3}, {2, 16, 2}, {2, 31, 2},
        {2, 32, 1}, {2, 50, 1}, {4, 1, 4},  // the top league promotes no further
        {0, 50, 0},                         // league 0 never relegates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.league) + " at " + std::to_string(c.place));
        League().League = c.league;
        // Reset for each case, so a value of 0 afterwards shows that staying in a league doesn't
        // touch it.
        League().LeaguePrev = 0;
        League().Reward = false;
        // A marker value: the season's end clears the rating but must leave the previous one
        // alone.
        League().PlayerRowOf()->PrevRating = 42;
        EndSeasonAt(c.place - 1);
        EXPECT_EQ(League().League, c.after);
        EXPECT_EQ(League().LeaguePrev, c.after == c.league ? 0 : c.league);
        EXPECT_TRUE(League().Reward);
        EXPECT_EQ(League().LastTimeCalculate, Now());
        ASSERT_EQ(League().Players.size(), 50u);
        EXPECT_EQ(League().PlayerRowOf()->Rating, 0);
        EXPECT_EQ(League().PlayerRowOf()->PrevRating, 42);
        EXPECT_EQ(BotRatings(), 0);
    }
}

TEST_F(MiniGameSnakeTest, BotsMoveAtMostTwiceADay) {
    League().FinishGame(10, 0, 10);
    League().FinishGame(10, 0, 10);
    EXPECT_EQ(League().BotMoveCount, 2);
    const long long moved = BotRatings();
    const int ratingBefore = League().PlayerRowOf()->Rating;
    // A copy of the rows, taken to compare with the table after the third game.
    const auto order = League().Players;

    // A third game today: the player scores, the bots stand, and nothing is re-sorted.
    League().FinishGame(300, 0, 10);
    EXPECT_EQ(BotRatings(), moved);
    EXPECT_EQ(League().PlayerRowOf()->Rating, ratingBefore + 300 + 100);  // the winner's 100
    EXPECT_EQ(League().PlayerRowOf()->PrevRating, ratingBefore);
    EXPECT_EQ(League().Players.size(), order.size());
    EXPECT_EQ(League().Players.front().Id, order.front().Id);

    Advance(Core::Profile::MiniGameSnake::BotMoveWindow);
    League().CalculateRating(false);
    EXPECT_EQ(League().BotMoveCount, 2);  // the window ends strictly after a day
    // One second past the window clears the count, and the next game moves the bots again even
    // though the player comes last.
    Advance(1);
    League().CalculateRating(false);
    EXPECT_EQ(League().BotMoveCount, 0);
    League().FinishGame(0, 9, 10);
    EXPECT_GT(BotRatings(), moved);
}

TEST_F(MiniGameSnakeTest, EveryKnownBotGainsAtLeastOneAndUnknownBotsAreDropped) {
    League().Players.front().Id = "bot_retired";
    if (!League().Players.front().IsBot) League().Players[1].Id = "bot_retired";
    // A factor this small would round every gain down to nothing, so the 1 each bot ends with is
    // the guaranteed minimum. The player's own row isn't moved.
    League().MoveBotsByRatings(0.0001f, true);
    EXPECT_EQ(League().Players.size(), 49u);
    for (const auto& row : League().Players) EXPECT_EQ(row.Rating, row.IsBot ? 1 : 0);
}

TEST_F(MiniGameSnakeTest, TriesRefillToTwoAfterTheLocalMidnight) {
    // 12:00 local, two hours east of UTC: the reset is twelve hours away.
    EXPECT_EQ(League().NextResetTryTime, Now() + 12 * 3600);
    League().StartSnakeGame();
    League().StartSnakeGame();
    // One start more than there are tries: the count stays at 0 and doesn't go negative.
    League().StartSnakeGame();
    EXPECT_EQ(League().TryCount, 0);
    // Leaves one try, so that the refill shows as a change from 1 to 2 and as a fill to the limit,
    // not an added pair.
    League().TryCount = 1;
    Advance(League().NextResetTryTime - Now());
    EXPECT_EQ(League().GetCount(), 1);  // due, not yet past
    Advance(1);
    EXPECT_EQ(League().GetCount(), 2);
    // The next reset is a day after the previous one, not a day after this call, which comes one
    // second late.
    EXPECT_EQ(League().NextResetTryTime, Now() + 86400 - 1);
    EXPECT_TRUE(League().IsTryFull());
}

TEST_F(MiniGameSnakeTest, AddRatingNeverGoesBelowZeroAndTheRewardIsTheLeagues) {
    League().AddRating(-100000);
    EXPECT_EQ(League().PlayerRowOf()->Rating, 0);
    League().League = 9;  // beyond the list: the last league
    // Compares addresses, so it must be the last entry itself and not an equal one.
    EXPECT_EQ(&League().LeagueSettings(), &League().Static().Leagues().back());
    League().Reward = true;
    const long long gold = game.Player().Wallet.Get(WalletCurrencyType::Gold);
    const auto granted = League().GetReward();
    // Collecting clears the flag, so the same reward isn't left waiting.
    EXPECT_FALSE(League().Reward);
    ASSERT_EQ(granted.size(), 2u);
    // The first item granted is gold and is already in the wallet when the call returns.
    EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gold), gold + granted[0].Count);
    EXPECT_GE(granted[0].Count, 1000);
    EXPECT_LT(granted[0].Count, 1500);
}

}  // namespace
