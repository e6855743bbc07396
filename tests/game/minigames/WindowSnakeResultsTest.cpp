#include <gtest/gtest.h>
#include <string>

#include "game/minigames/WindowMinigames.h"
#include "game/minigames/WindowSnakeLevelComplete.h"
#include "game/minigames/WindowSnakeRating.h"
#include "game/minigames/WindowSnakeRatingLevelComplete.h"
#include "game/ui/widgets/CurrencyPanelFlyText.h"
#include "tests/game/minigames/MinigamesTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

class WindowSnakeResultsTest : public MinigamesTest::MinigamesFixture {
protected:
    /// The result of a game whose gold and gems went into the wallet when picked up.
    WindowSnakeLevelComplete& Finish(bool win, long long gold, long long gems, long long kills, long long fruits,
                                     int place) {
        SetWallet(gold, gems);
        auto& window = Show<WindowSnakeLevelComplete>();
        window.Init(win, gold, gems, kills, fruits, place);
        return window;
    }
    int CoinsInFlight(const WindowSnakeLevelComplete& window) {
        std::vector<CurrencyPanelFlyText*> coins;
        window.GetGameObject().GetComponentsInChildren(coins);
        return static_cast<int>(coins.size());
    }
};

// A lost game with 2 kills and no fruit: the kills get their bonus of 20, whose coins count
// the lost half's gold up by 20; the fruits get +0 and no coin.
TEST_F(WindowSnakeResultsTest, TheBonusesCountUpWithFlyingCoins) {
    Begin(2);
    auto& window = Finish(false, 4, 1, 2, 0, 1);
    EXPECT_EQ(Gold(), 24) << "the bonus is paid once, at the start";
    EXPECT_TRUE(Shown(window, "Safe/Root/Loose"));
    EXPECT_FALSE(Shown(window, "Safe/Root/Win"));
    EXPECT_EQ(TextAt(window, "Safe/Root/Loose/Place"), "Place 2");
    EXPECT_EQ(TextAt(window, "Safe/Root/Loose/GoldRow/Gold"), "4");
    RunFor(1.25);
    EXPECT_EQ(CoinsInFlight(window), 0);
    RunFor(0.1);
    EXPECT_EQ(TextAt(window, "Safe/Root/Loose/KillsRow/Kills"), "2   (+20)");
    EXPECT_EQ(CoinsInFlight(window), 20);
    RunFor(1.0);
    EXPECT_EQ(TextAt(window, "Safe/Root/Loose/FruitsRow/Fruits"), "0   (+0)");
    RunFor(1.0);
    EXPECT_EQ(CoinsInFlight(window), 0);
    EXPECT_EQ(window.GoldGet(), 24);
    EXPECT_EQ(TextAt(window, "Safe/Root/Loose/GoldRow/Gold"), "24");
    EXPECT_EQ(Gold(), 24);
}

// Gold 5, 1 kill and 1 fruit: the display counts 5 up to 18 and the video doubles it to 36,
// where the wallet ends too (13 at the start, 18 for the video).
TEST_F(WindowSnakeResultsTest, TheDoubleRewardEndsTheWalletWhereTheDisplayIs) {
    Begin(2);
    auto& window = Finish(true, 5, 2, 1, 1, 0);
    EXPECT_EQ(TextAt(window, "Safe/Root/Win/Place"), "Place 1");
    EXPECT_EQ(Gold(), 18);
    RunFor(4);
    EXPECT_EQ(TextAt(window, "Safe/Root/Win/GoldRow/Gold"), "18");
    Press(window, "Safe/Root/Multiply");
    WatchVideo();
    EXPECT_EQ(TextAt(window, "Safe/Root/Win/GoldRow/Gold"), "36");
    EXPECT_EQ(TextAt(window, "Safe/Root/Win/GemRow/Gem"), "4");
    EXPECT_FALSE(Shown(window, "Safe/Root/Multiply"));
    EXPECT_EQ(Gold(), 36);
    EXPECT_EQ(Gems(), 4);
}

// Watched while the coins still fly, the video doubles the whole total at once; the coins that
// land later leave the display alone.
TEST_F(WindowSnakeResultsTest, ADoubleBeforeTheCoinsLandDoublesTheWholeTotal) {
    Begin(2);
    auto& window = Finish(true, 5, 0, 3, 0, 0);
    RunFor(1.4);
    Press(window, "Safe/Root/Multiply");
    WatchVideo();
    RunFor(3);
    EXPECT_EQ(window.GoldGet(), 70);
    EXPECT_EQ(TextAt(window, "Safe/Root/Win/GoldRow/Gold"), "70");
    EXPECT_EQ(Gold(), 70);
}

TEST_F(WindowSnakeResultsTest, MoreAttemptsAreOfferedOnlyWhenNoneIsLeft) {
    Begin(2);
    LeaveAttempts(TimerType::LevelSnake, 1);
    auto& some = Finish(true, 0, 0, 0, 0, 0);
    EXPECT_TRUE(Shown(some, "Safe/Root/Play"));
    EXPECT_FALSE(Shown(some, "Safe/Root/AddAttempts"));
    LeaveAttempts(TimerType::LevelSnake, 0);
    auto& none = Finish(true, 0, 0, 0, 0, 0);
    EXPECT_FALSE(Shown(none, "Safe/Root/Play"));
    EXPECT_TRUE(Shown(none, "Safe/Root/AddAttempts"));
    Press(none, "Safe/Root/AddAttempts");
    WatchVideo();
    EXPECT_EQ(Timer(TimerType::LevelSnake)->CalculateCurrentCapacity(), 3);
    EXPECT_TRUE(Shown(none, "Safe/Root/Play"));
    EXPECT_FALSE(Shown(none, "Safe/Root/AddAttempts"));
    Press(none, "Safe/Root/Close");
    auto* minigames = Windows().Get<WindowMinigames>();
    ASSERT_NE(minigames, nullptr);
    EXPECT_TRUE(minigames->HasCloseAction());
    Press(*minigames, "Safe/Close");
    EXPECT_TRUE(Reaches("Home"));
}

struct LeagueResult : engine::NamedCase {
    int Place;
    std::string PlaceText, PlaceScore, Total;
};

class WindowSnakeRatingLevelCompleteTest : public WindowSnakeResultsTest,
                                           public ::testing::WithParamInterface<LeagueResult> {};

// The shipped scoring: places 100, 70, 50 ... 0 for the tenth; 20 a kill, 2 a fruit. A place beyond the list
// scores as the last one.
TEST_P(WindowSnakeRatingLevelCompleteTest, ShowsTheScoreOfTheGame) {
    const LeagueResult& row = GetParam();
    Begin(4);
    auto& window = Show<WindowSnakeRatingLevelComplete>();
    window.Init(false, 7, 1, 2, 3, row.Place);
    EXPECT_EQ(TextAt(window, "Safe/Root/PlaceRow/PlaceCount"), row.PlaceText);
    EXPECT_EQ(TextAt(window, "Safe/Root/PlaceRow/PlaceScore"), row.PlaceScore);
    EXPECT_EQ(TextAt(window, "Safe/Root/KillsRow/KillsScore"), "40");
    EXPECT_EQ(TextAt(window, "Safe/Root/FruitsRow/FruitsScore"), "6");
    EXPECT_EQ(TextAt(window, "Safe/Root/GoldRow/Gold"), "7");
    EXPECT_EQ(TextAt(window, "Safe/Root/TotalRow/Total"), row.Total);
    Press(window, "Safe/Root/Continue");
    auto* rating = Windows().Get<WindowSnakeRating>();
    ASSERT_NE(rating, nullptr);
    EXPECT_TRUE(rating->HasCloseAction());
}

INSTANTIATE_TEST_SUITE_P(Places, WindowSnakeRatingLevelCompleteTest,
                         ::testing::Values(LeagueResult{{"First"}, 0, "1", "100", "146"},
                                           LeagueResult{{"Second"}, 1, "2", "70", "116"},
                                           LeagueResult{{"BeyondTheList"}, 12, "13", "0", "46"}),
                         engine::CaseName());

}  // namespace
