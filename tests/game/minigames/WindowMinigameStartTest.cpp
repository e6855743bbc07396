/*
 * Checks how the start and result windows turn a stored attempt or a watched video into a game.
 * The tests first set the attempts on the timer, then show the window, press its button and let
 * the video pay. Afterwards they compare the capacity left and look for the game itself: the arena
 * as a loaded scene, a hunt as a call written down by the navigator.
 */
#include "game/minigames/WindowMinigameStart.h"

#include <gtest/gtest.h>
#include <string>

#include "game/minigames/WindowDailyMiteHuntCompleted.h"
#include "game/minigames/WindowDailyMiteHuntStart.h"
#include "game/minigames/WindowMinigames.h"
#include "game/minigames/WindowSnakeLevelStart.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "tests/game/minigames/MinigamesTestSupport.h"

namespace {

class WindowMinigameStartTest : public MinigamesTest::MinigamesFixture {};

TEST_F(WindowMinigameStartTest, AnArenaVideoGivesThreeAttemptsAndUsesOneAtOnce) {
    Begin(2);
    LeaveAttempts(TimerType::LevelSnake, 0);
    auto& start = Show<WindowSnakeLevelStart>();
    start.Init();
    start.Init();  // no second tick handler
    EXPECT_FALSE(Shown(start, "Safe/Root/Play"));
    EXPECT_TRUE(Shown(start, "Safe/Root/PlayByAds"));
    Press(start, "Safe/Root/PlayByAds");
    WatchVideo();
    // From 0 attempts, the video's 3 less the 1 used for this game leave 2.
    EXPECT_EQ(Timer(TimerType::LevelSnake)->CalculateCurrentCapacity(), 2);
    ASSERT_TRUE(Reaches("Snake"));
    EXPECT_FALSE(engine::FindObjectOfType<SnakeLevelMaster>()->IsRating);
}

TEST_F(WindowMinigameStartTest, WithAnAttemptLeftOnlyPlayShowsAndTheCountdownRuns) {
    Begin(2);
    LeaveAttempts(TimerType::LevelSnake, 1);
    auto& start = Show<WindowSnakeLevelStart>();
    start.Init();
    // The wait for the next attempt starts at 20:00, so one second on the clock makes it 19:59.
    // The run that follows gives the window time to refresh its text.
    clock->Advance(1);
    RunFor(1.05);
    EXPECT_TRUE(Shown(start, "Safe/Root/Play"));
    EXPECT_FALSE(Shown(start, "Safe/Root/PlayByAds"));
    EXPECT_EQ(TextAt(start, "Safe/Root/Timer"), "Next attempt in 19:59");
    EXPECT_EQ(TextAt(start, "Safe/Root/Disc"), "Watch a video to play now, or wait for the next attempt");
}

TEST_F(WindowMinigameStartTest, AHuntVideoGivesOneAttemptAndStartsAHunt) {
    Begin(7);
    LeaveAttempts(TimerType::LevelDailyMiteHunt, 0);
    auto& start = Show<WindowDailyMiteHuntStart>();
    start.Init();
    Press(start, "Safe/Root/PlayByAds");
    WatchVideo();
    // One attempt gained and one used gives 0 again, the same as before the video, so only the
    // navigator's call below proves that a hunt began.
    EXPECT_EQ(Timer(TimerType::LevelDailyMiteHunt)->CalculateCurrentCapacity(), 0);
    ASSERT_EQ(navigator.Calls.size(), 1u);
    EXPECT_TRUE(navigator.Calls[0].starts_with("level D0/")) << navigator.Calls[0];
}

TEST_F(WindowMinigameStartTest, TheHuntResultsVideoAddsOneAttemptAndItsCloseLeadsToTheHuntPanel) {
    Begin(7);
    LeaveAttempts(TimerType::LevelDailyMiteHunt, 0);
    auto& result = Show<WindowDailyMiteHuntCompleted>();
    result.Init(false, 100);
    EXPECT_TRUE(Shown(result, "Root/Inner/PlayByAds"));
    Press(result, "Root/Inner/PlayByAds");
    WatchVideo();
    EXPECT_EQ(Timer(TimerType::LevelDailyMiteHunt)->CalculateCurrentCapacity(), 0);
    EXPECT_EQ(navigator.Calls.size(), 1u);
    // Close opens the mini-games over the result, which stays active beneath them; closing the
    // mini-games from here loads Home.
    Press(result, "Root/Inner/Close");
    auto* minigames = Windows().Get<WindowMinigames>();
    ASSERT_NE(minigames, nullptr);
    EXPECT_EQ(minigames->CurrentPanelNumber(), 2);
    EXPECT_TRUE(result.GetGameObject().ActiveSelf());
    Press(*minigames, "Safe/Close");
    EXPECT_TRUE(Reaches("Home"));
}

}  // namespace
