/*
 * Checks the mini-games carousel: which panels are open, what their tiles show, how scrolling
 * moves them and where their buttons lead. Panel numbers run through it all, with 0 for the arena,
 * 1 for the league and 2 for the daily hunt. The tests set up stages and attempts first, then open
 * the window and press buttons by path. Effects are read from the timers, the open windows, the
 * active scene and the navigator's calls. Two suites run the same body over a table of cases, one
 * for the stage thresholds and one for the announcement windows.
 */
#include "game/minigames/WindowMinigames.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/minigames/SnakeGameAttempts.h"
#include "game/minigames/WindowDailyMiteHuntAvailable.h"
#include "game/minigames/WindowDailyMiteHuntStart.h"
#include "game/minigames/WindowSnakeGameAvailable.h"
#include "game/minigames/WindowSnakeGameRatingAvailable.h"
#include "game/minigames/WindowSnakeLevelStart.h"
#include "game/minigames/WindowSnakeRating.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "tests/game/minigames/MinigamesTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using MinigamesTest::MinigamesFixture;

class WindowMinigamesTest : public MinigamesFixture {
protected:
    // Runs two frames after showing the window, so the tests look at it once it has been updated.
    WindowMinigames& Open() {
        WindowMinigames& window = Show<WindowMinigames>();
        RunFrames(2);
        return window;
    }
    // Builds the path of a panel's object from its number. The names stand in carousel order, and
    // index must be 0, 1 or 2, as nothing checks it.
    static std::string Panel(int index) {
        static const char* names[] = {"Snake", "SnakeRating", "Daily"};
        return std::string("Safe/Carousel/") + names[index];
    }
    static bool Interactable(const WindowMinigames& window, const std::string& path) {
        return Part(window, path).GetComponent<engine::Button>()->Interactable();
    }
};

// Completed is the number of the last completed stage, counted from zero, with -1 for none. The
// three flags tell which games must start at that point.
struct Gate : engine::NamedCase {
    int Completed;
    bool Arena, League, Hunt;
};

class WindowMinigamesGateTest : public WindowMinigamesTest, public ::testing::WithParamInterface<Gate> {};

// Each panel's button starts its game only once the last completed stage has reached its
// threshold (1, 3, 6); below it the button only clicks.
TEST_P(WindowMinigamesGateTest, EachPanelOpensAtItsStage) {
    const Gate& gate = GetParam();
    // Begin takes a count and Completed is a number from zero, hence the 1 added: Completed 3
    // needs 4 stages, and -1 needs none.
    Begin(gate.Completed + 1);
    ASSERT_EQ(Progress().LastCompletedStageNumber(), gate.Completed);
    WindowMinigames& window = Open();
    // The panels are tried from last to first, because a started arena game leaves for another
    // scene and would end the checks on the carousel. Each panel is scrolled to before its press,
    // since a Play button away from the current panel is not interactable.
    window.ScrollTo(2);
    Press(window, Panel(2) + "/Play");
    // A full timer holds 3 attempts, so 2 means the press used one and 3 means it had no effect.
    EXPECT_EQ(Timer(TimerType::LevelDailyMiteHunt)->CalculateCurrentCapacity(), gate.Hunt ? 2 : 3);
    EXPECT_EQ(navigator.Calls.size(), gate.Hunt ? 1u : 0u);
    if (gate.Hunt) {
        EXPECT_TRUE(navigator.Calls[0].starts_with("level D0/")) << navigator.Calls[0];
    }
    window.ScrollTo(1);
    Press(window, Panel(1) + "/Play");
    EXPECT_EQ(Windows().IsOpen<WindowSnakeRating>(), gate.League);
    window.ScrollTo(0);
    Press(window, Panel(0) + "/Play");
    EXPECT_EQ(Timer(TimerType::LevelSnake)->CalculateCurrentCapacity(), gate.Arena ? 2 : 3);
    if (gate.Arena) {
        ASSERT_TRUE(Reaches("Snake"));
        EXPECT_FALSE(engine::FindObjectOfType<SnakeLevelMaster>()->IsRating);
    }
}

// The rows 1, 3 and 6 sit exactly on the thresholds, so each opens one more panel than the row
// before it. Row 0 is just below the first threshold.
INSTANTIATE_TEST_SUITE_P(Stages, WindowMinigamesGateTest,
                         ::testing::Values(Gate{{"NoStageDone"}, -1, false, false, false},
                                           Gate{{"Stage0"}, 0, false, false, false},
                                           Gate{{"Stage1"}, 1, true, false, false},
                                           Gate{{"Stage3"}, 3, true, true, false},
                                           Gate{{"Stage6"}, 6, true, true, true}),
                         engine::CaseName());

TEST_F(WindowMinigamesTest, LockedTilesNameTheStageThatOpensThem) {
    Begin(0);
    WindowMinigames& window = Open();
    // The titles are two above the thresholds 1, 3 and 6. Completed numbers count from zero, so
    // completing number 1 finishes the second stage and makes the third the next one.
    const std::vector<std::string> stages{"3", "5", "8"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(window, Panel(i) + "/Lock")) << i;
        EXPECT_EQ(TextAt(window, Panel(i) + "/Lock/Title"), "Opens at stage " + stages[static_cast<size_t>(i)]);
        EXPECT_FALSE(Shown(window, Panel(i) + "/Dot")) << i;
    }
}

TEST_F(WindowMinigamesTest, AnOpenTileShowsItsAttempts) {
    // Seven stages make 6 the last completed number, which opens all three panels.
    Begin(7);
    LeaveAttempts(TimerType::LevelDailyMiteHunt, 1);
    WindowMinigames& window = Open();
    // The arena's timer is full: a full bar without a title.
    EXPECT_FALSE(Shown(window, Panel(0) + "/Lock"));
    EXPECT_EQ(TextAt(window, Panel(0) + "/Attempts/Title"), "");
    EXPECT_TRUE(Shown(window, Panel(0) + "/Dot/Mark"));
    // The hunt's has one of three, the next in 20 minutes, counted on the dot.
    EXPECT_EQ(TextAt(window, Panel(2) + "/Attempts/Title"), "20:00");
    EXPECT_EQ(TextAt(window, Panel(2) + "/Dot/Mark/Count"), "1");
    // The league's tries are full: its dot counts them.
    EXPECT_EQ(TextAt(window, Panel(1) + "/Dot/Mark/Count"), "2");
}

TEST_F(WindowMinigamesTest, ScrollingIsClampedAndTheArrowsFollow) {
    Begin(7);
    WindowMinigames& window = Open();
    EXPECT_FALSE(Interactable(window, "Safe/Left"));
    EXPECT_TRUE(Interactable(window, "Safe/Right"));
    // There are panels 0 to 2, so 5 ends at 2, and the -1 further down ends at 0.
    window.ScrollTo(5);
    EXPECT_EQ(window.CurrentPanelNumber(), 2);
    EXPECT_TRUE(Interactable(window, "Safe/Left"));
    EXPECT_FALSE(Interactable(window, "Safe/Right"));
    EXPECT_EQ(TextAt(window, "Safe/Name"), "Daily mite hunt");
    EXPECT_TRUE(Interactable(window, Panel(2) + "/Play"));
    EXPECT_FALSE(Interactable(window, Panel(0) + "/Play"));
    EXPECT_TRUE(Shown(window, "Safe/DailyEnvironment"));
    EXPECT_FALSE(Shown(window, "Safe/SnakeEnvironment"));
    // The panel number changes at once, but the panels need time to slide into place. They end 700
    // apart, measured from the current one: with panel 2 in the middle, panel 1 is at -700 and
    // panel 0 at -1400.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Part(window, Panel(2)).GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(Part(window, Panel(1)).GetTransform().LocalPosition().x, -700);
    EXPECT_FLOAT_EQ(Part(window, Panel(1)).GetTransform().LocalPosition().y, -50);
    EXPECT_FLOAT_EQ(Part(window, Panel(0)).GetTransform().LocalPosition().x, -1400);
    window.ScrollTo(-1);
    EXPECT_EQ(window.CurrentPanelNumber(), 0);
    EXPECT_FALSE(Interactable(window, "Safe/Left"));
    // Two presses lead from panel 0 to panel 2; the third must leave it there.
    Press(window, "Safe/Right");
    Press(window, "Safe/Right");
    Press(window, "Safe/Right");
    EXPECT_EQ(window.CurrentPanelNumber(), 2);
    // Shown again it starts at the first panel.
    Press(window, "Safe/Close");
    EXPECT_FALSE(Windows().IsOpen<WindowMinigames>());
    WindowMinigames& again = Open();
    EXPECT_EQ(again.CurrentPanelNumber(), 0);
    EXPECT_FALSE(Interactable(again, "Safe/Left"));
    EXPECT_TRUE(Interactable(again, "Safe/Right"));
}

TEST_F(WindowMinigamesTest, TheArenaWithoutAttemptsOpensItsStartWindow) {
    // The last completed number is 1, so the arena is open and only the lack of attempts sends
    // Play to the start window.
    Begin(2);
    LeaveAttempts(TimerType::LevelSnake, 0);
    Press(Open(), Panel(0) + "/Play");
    auto* start = Windows().Get<WindowSnakeLevelStart>();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(Shown(*start, "Safe/Root/Play"));
    EXPECT_TRUE(Shown(*start, "Safe/Root/PlayByAds"));
}

TEST_F(WindowMinigamesTest, TheCloseActionRunsOnceAndIsDroppedByAClose) {
    Begin(2);
    int runs = 0;
    WindowMinigames& window = Open();
    window.SetOnClose([&] { ++runs; });
    Press(window, "Safe/Close");
    // Opened this time without setting an action, so a second run could only come from the first
    // one being kept.
    Open();
    Press(window, "Safe/Close");
    EXPECT_EQ(runs, 1);
    Open().SetOnClose([&] { ++runs; });
    // Closes the window directly instead of through its button; the action set just before must be
    // gone afterwards.
    Windows().Close(&window, false, false);
    EXPECT_FALSE(window.HasCloseAction());
}

// Window names the class to show, as text, and Panel is the carousel number its Play must lead to.
struct Announcement : engine::NamedCase {
    std::string Window;
    int Panel;
};

class AnnouncementTest : public WindowMinigamesTest, public ::testing::WithParamInterface<Announcement> {
protected:
    // Chooses the window by its class name. A name that matches neither comparison gives the
    // hunt's announcement, so a new case needs a branch of its own.
    WindowBase& ShowAnnouncement(const std::string& type) {
        if (type == "WindowSnakeGameAvailable") return Show<WindowSnakeGameAvailable>();
        if (type == "WindowSnakeGameRatingAvailable") return Show<WindowSnakeGameRatingAvailable>();
        return Show<WindowDailyMiteHuntAvailable>();
    }
};

// Play brings up the mini-games at the announced panel, over the announcement and without a
// close action; the announcement's own close takes it away.
TEST_P(AnnouncementTest, PlayOpensTheMinigamesAtItsPanel) {
    Begin(7);
    WindowBase& announcement = ShowAnnouncement(GetParam().Window);
    Press(announcement, "Safe/Root/Play");
    auto* minigames = Windows().Get<WindowMinigames>();
    ASSERT_NE(minigames, nullptr);
    EXPECT_EQ(minigames->CurrentPanelNumber(), GetParam().Panel);
    // With no close action set, closing the mini-games uncovers the announcement, whose own close
    // button is pressed next.
    EXPECT_FALSE(minigames->HasCloseAction());
    EXPECT_TRUE(announcement.GetGameObject().ActiveSelf());
    Press(*minigames, "Safe/Close");
    Press(announcement, "Safe/Root/Close");
    EXPECT_FALSE(announcement.GetGameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Announcements, AnnouncementTest,
                         ::testing::Values(Announcement{{"Arena"}, "WindowSnakeGameAvailable", 0},
                                           Announcement{{"League"}, "WindowSnakeGameRatingAvailable", 1},
                                           Announcement{{"Hunt"}, "WindowDailyMiteHuntAvailable", 2}),
                         engine::CaseName());

}  // namespace
