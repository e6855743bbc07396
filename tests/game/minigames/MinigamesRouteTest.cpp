/*
 * Checks that the mini-game windows, the arena scene and the league's stored rows agree along one
 * trip through a running game. Button presses open windows or load scenes, the waiting helpers run
 * the game until the result is there, and the fatal checks stop the test before a missing window
 * is used. The player's rating is read before and after the game, and the later value must turn up
 * in the reopened table. The steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>
#include <string>

#include "game/core/Provided.h"
#include "game/meta/home/WindowHome.h"
#include "game/minigames/WindowMinigames.h"
#include "game/minigames/WindowSnakeRating.h"
#include "game/minigames/WindowSnakeRatingLevelComplete.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/minigames/snake/SnakeUi.h"
#include "tests/game/minigames/MinigamesTestSupport.h"

namespace {

class MinigamesRouteTest : public MinigamesTest::MinigamesFixture {};

// Home, the mini-games, a league game in the arena, its result, the league table and back home,
// every step through the windows' own buttons, the home window's mini-games button first.
TEST_F(MinigamesRouteTest, HomeToALeagueGameAndBackHome) {
    // Completes stages 0 to 3, so the last completed number is 3, the lowest that opens the league
    // panel.
    Begin(4);
    Provided<ISceneManager>::Instance()->LoadScene("Home");
    ASSERT_TRUE(Reaches("Home"));
    RunFrames(2);
    Press(*Windows().Get<WindowHome>(), "Safe/Minigames");
    ASSERT_TRUE(Windows().IsOpen<WindowMinigames>());
    WindowMinigames& minigames = *Windows().Get<WindowMinigames>();
    RunFrames(2);

    Press(minigames, "Safe/Right");
    ASSERT_EQ(minigames.CurrentPanelNumber(), 1);
    Press(minigames, "Safe/Carousel/SnakeRating/Play");
    auto* rating = Windows().Get<WindowSnakeRating>();
    ASSERT_NE(rating, nullptr);
    RunFrames(2);
    // Copied as a number now, because the same player row is read again for the rating after the
    // game.
    const int ratingBefore = League().PlayerRowOf()->Rating;
    Press(*rating, "Safe/Root/Play");
    EXPECT_EQ(League().TryCount, 1);
    ASSERT_TRUE(Reaches("Snake"));
    SnakeLevelMaster* arena = engine::FindObjectOfType<SnakeLevelMaster>();
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->IsRating);

    RunFor(4);                   // past the countdown
    arena->Ui()->OnClickHome();  // leaving the arena ends the game at the player's rank
    ASSERT_TRUE(RunUntil([&] { return Windows().IsOpen<WindowSnakeRatingLevelComplete>(); }, 5));
    auto* result = Windows().Get<WindowSnakeRatingLevelComplete>();
    const std::string place = TextAt(*result, "Safe/Root/PlaceRow/PlaceCount");
    // TopPos counts from zero while the window shows places from one, so a TopPos of 0 must read
    // as "1".
    EXPECT_EQ(place, std::to_string(arena->TopPos + 1));
    const int ratingAfter = League().PlayerRowOf()->Rating;
    EXPECT_GT(ratingAfter, ratingBefore);

    Press(*result, "Safe/Root/Continue");
    rating = Windows().Get<WindowSnakeRating>();
    ASSERT_NE(rating, nullptr);
    RunFrames(2);
    // Stays false when the table has no player row, so a missing row fails the check just as an
    // old rating does.
    bool found = false;
    for (engine::Transform* row : Part(*rating, "Safe/Root/Scroll/Content").GetTransform().Children())
        if (row->GetGameObject().Name().starts_with("ItemInSnakeRatinglistPlayer"))
            found = row->Find("Score")->GetGameObject().GetComponent<engine::Text>()->GetText() ==
                    std::to_string(ratingAfter);
    EXPECT_TRUE(found) << "the table shows the new rating";

    Press(*rating, "Safe/Root/Close");
    EXPECT_TRUE(Reaches("Home"));
    EXPECT_FALSE(Windows().IsOpen<WindowSnakeRating>());
}

}  // namespace
