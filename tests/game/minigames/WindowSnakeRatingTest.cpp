/*
 * Checks the league window against the league's stored state: the order and zones of its table,
 * the season countdown, the play buttons and the reward of a finished season. The tests write
 * straight into the league's data, then open the window or run frames so that it picks up the
 * change. Table checks turn the row objects into a string of letters, which makes the whole order
 * comparable at once.
 */
#include "game/minigames/WindowSnakeRating.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/minigames/ItemInSnakeRatinglist.h"
#include "game/minigames/WindowLeagueEndSeason.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/ui/windows/RewardPreviewItem.h"
#include "tests/game/minigames/MinigamesTestSupport.h"

namespace {

class WindowSnakeRatingTest : public MinigamesTest::MinigamesFixture {
protected:
    static constexpr const char* Rows = "Safe/Root/Scroll/Content";

    /// The table's children in order: "P" for the player's row, "B" for a bot's, "+" and "-"
    /// for the promotion and relegation separators.
    std::string Layout(const WindowSnakeRating& window) {
        std::string layout;
        for (engine::Transform* child : Part(window, Rows).GetTransform().Children()) {
            const std::string& name = child->GetGameObject().Name();
            // The player's prefix has to be tested first, because such a name also starts with the
            // shorter prefix of the bots' rows. A name that matches none of the prefixes counts as
            // "-".
            layout += name.starts_with("ItemInSnakeRatinglistPlayer") ? "P"
                      : name.starts_with("ItemInSnakeRatinglist")     ? "B"
                      : name.starts_with("SnakeRatingIncreasedView")  ? "+"
                                                                      : "-";
        }
        return layout;
    }
    /// Moves the player's row to `index` of the table.
    void PlacePlayerAt(size_t index) {
        auto& rows = League().Players;
        const auto player = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return !row.IsBot; });
        // Copied before the erase, which destroys the element the iterator points at. The index
        // applies to the list without the player, so the row ends up exactly there. The list must
        // contain a row that is not a bot's.
        auto row = *player;
        rows.erase(player);
        rows.insert(rows.begin() + static_cast<long>(index), row);
    }
    WindowSnakeRating& Open() {
        auto& window = Show<WindowSnakeRating>();
        RunFrames(2);  // the rows cleared by an earlier build are gone
        return window;
    }
};

TEST_F(WindowSnakeRatingTest, TheTableHasFiftyRowsWithItsZonesAheadOfPlaces16And31) {
    Begin(4);
    ASSERT_EQ(League().Players.size(), 50u);
    PlacePlayerAt(20);
    auto& window = Open();
    // Index 20 is place 21: 15 rows, the promotion separator, 5 rows, the player, 9 rows, the
    // relegation separator and 20 rows, which makes 50 rows in 52 children.
    const std::string expected =
        std::string(15, 'B') + "+" + std::string(5, 'B') + "P" + std::string(9, 'B') + "-" + std::string(20, 'B');
    EXPECT_EQ(Layout(window), expected);
    // Rows carry their place, their rating and the chest of the place.
    const auto children = Part(window, Rows).GetTransform().Children();
    // Takes a child index, which counts the separators too. Children 15 and 31 are separators
    // here, so child 0 is place 1, child 16 is place 16 and child 32 is place 31.
    const auto& number = [&](size_t child) {
        return children[child]->Find("Number")->GetGameObject().GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(number(0), "1");
    EXPECT_EQ(number(16), "16");
    EXPECT_EQ(number(32), "31");
    EXPECT_EQ(children[21]->Find("Score")->GetGameObject().GetComponent<engine::Text>()->GetText(),
              std::to_string(League().Players[20].Rating));
    EXPECT_EQ(children[16]->Find("Chest")->GetGameObject().GetComponent<engine::Image>()->Sprite(),
              "Worm/Sprites/League/Chest7");
}

TEST_F(WindowSnakeRatingTest, APlayerAtPlace16HasNoPromotionSeparator) {
    Begin(4);
    // Index 15 is place 16, the first place below the promotion zone, so the player's row stands
    // where the separator would otherwise be.
    PlacePlayerAt(15);
    EXPECT_EQ(Layout(Open()), std::string(15, 'B') + "P" + std::string(14, 'B') + "-" + std::string(20, 'B'));
}

TEST(ItemInSnakeRatinglistTest, ThePlaceChoosesTheChest) {
    // Pairs of place and chest, taken at both ends of each shared range: places 1 to 5 have their
    // own chest, 6 to 15 share 6, 16 to 30 share 7 and the rest share 8.
    const std::vector<std::pair<int, int>> cases{{1, 1}, {5, 5}, {6, 6}, {15, 6}, {16, 7}, {30, 7}, {31, 8}, {50, 8}};
    for (const auto& [number, chest] : cases) EXPECT_EQ(ItemInSnakeRatinglist::ChestIndex(number), chest) << number;
}

TEST_F(WindowSnakeRatingTest, TheSeasonCountdownCountsWholeDaysThenTheLastDay) {
    Begin(4);
    // The field is in seconds, and 604800 of them are seven days. Starting the season that long
    // ago plus 3 days and 12 hours leaves three and a half days, which the window rounds up to 4.
    League().LastTimeCalculate = clock->UtcNowMilliseconds() / 1000 - 604800 + 3 * 86400 + 43200;
    auto& window = Open();
    EXPECT_EQ(TextAt(window, "Safe/Root/Season"), "Season ends in 4 days");
    League().LastTimeCalculate = clock->UtcNowMilliseconds() / 1000 - 604800 + 23 * 3600;
    RunFrames(1);
    EXPECT_EQ(TextAt(window, "Safe/Root/Season"), "Last day of the season");
}

TEST_F(WindowSnakeRatingTest, ThePlayButtonsFollowTheTries) {
    Begin(4);
    auto& window = Open();
    EXPECT_TRUE(Shown(window, "Safe/Root/Play"));
    EXPECT_FALSE(Shown(window, "Safe/Root/AdsPlay"));
    EXPECT_EQ(TextAt(window, "Safe/Root/TriesTimer"), "");
    // Two games use up both tries, which swaps Play for the video button and starts the countdown
    // text.
    League().StartSnakeGame();
    League().StartSnakeGame();
    RunFor(1.1);
    EXPECT_FALSE(Shown(window, "Safe/Root/Play"));
    EXPECT_TRUE(Shown(window, "Safe/Root/AdsPlay"));
    EXPECT_TRUE(TextAt(window, "Safe/Root/TriesTimer").starts_with("Tries in "))
        << TextAt(window, "Safe/Root/TriesTimer");
    // Once a video game is marked as pending, both play buttons are hidden.
    League().SetAdsPlay();
    RunFrames(1);
    EXPECT_FALSE(Shown(window, "Safe/Root/Play"));
    EXPECT_FALSE(Shown(window, "Safe/Root/AdsPlay"));
}

TEST_F(WindowSnakeRatingTest, AVideoGameUsesNoTryAndPlaysInTheLeague) {
    Begin(4);
    League().StartSnakeGame();
    League().StartSnakeGame();
    auto& window = Open();
    Press(window, "Safe/Root/AdsPlay");
    WatchVideo();
    EXPECT_TRUE(League().AdsPlay);
    ASSERT_TRUE(Reaches("Snake"));
    EXPECT_TRUE(engine::FindObjectOfType<SnakeLevelMaster>()->IsRating);
}

TEST_F(WindowSnakeRatingTest, AWaitingSeasonRewardIsGrantedOnceOnTop) {
    Begin(4);
    League().Reward = true;
    // Leagues are stored from zero, so 1 is shown as "league 2", while the picture's name keeps
    // the stored number.
    League().League = 1;
    League().LeaguePrev = 0;
    const long long gold = Gold();
    Open();
    auto* season = Windows().Get<WindowLeagueEndSeason>();
    ASSERT_NE(season, nullptr);
    EXPECT_FALSE(League().Reward);
    EXPECT_GE(Gold(), gold + 400);
    EXPECT_EQ(TextAt(*season, "Safe/Root/Disc"), "You are in league 2");
    EXPECT_EQ(Part(*season, "Safe/Root/To").GetComponent<engine::Image>()->Sprite(), "Worm/Sprites/League/League1");
    std::vector<RewardPreviewItem*> cells;
    season->GetGameObject().GetComponentsInChildren(cells);
    EXPECT_EQ(cells.size(), 2u);
    Press(*season, "Safe/Root/Ok");
    // Read after Ok, so the comparison covers only what reopening the window might add.
    const long long after = Gold();
    Windows().Close<WindowSnakeRating>(false, false);
    Open();
    EXPECT_EQ(Gold(), after) << "granted once";
}

}  // namespace
