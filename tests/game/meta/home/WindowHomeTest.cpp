/*
 * Checks what Home's main window shows for the player's progress and where its buttons lead. Each
 * test enters Home with a number of completed stages, changes the profile, and then either enters
 * again or calls the refreshing method, since much of the window is written when it is shown.
 * Navigation is read from the calls recorded by the fixture's navigator, which are cleared just
 * before a press so that only that press is counted. Windows that should open are looked up in the
 * window manager.
 */
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "game/core/Provided.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/meta/roadmap/WindowRoadMap.h"
#include "game/minigames/WindowDailyMiteHuntStart.h"
#include "game/minigames/WindowMinigames.h"
#include "game/minigames/WindowSnakeGameAvailable.h"
#include "game/profile/Worm.h"
#include "game/ui/widgets/ClickTweenerPlayUi.h"
#include "game/ui/windows/WindowSettings.h"
#include "game/ui/windows/WindowShop.h"
#include "tests/game/meta/home/HomeTestSupport.h"

namespace {

class WindowHomeTest : public HomeTest::HomeFixture {
protected:
    std::string ChestState() {
        return Part(Window(), "Safe/Chest").GetComponent<engine::Animator>()->CurrentStateName();
    }
    bool Loading() { return Provided<ISceneManager>::Instance()->IsLoading(); }
};

// The stage locks of heaven and hell and the mini-games dot, by the last completed stage number.
TEST_F(WindowHomeTest, LocksFollowTheLastCompletedStage) {
    // One row for each amount of progress. Completed is a count of stages, while the profile
    // reports the last completed one as an index from zero, so 0 gives -1 and 2 gives 1.
    struct Case {
        int Completed;
        bool HeavenLocked;
        bool HellLocked;
        bool GamesDot;
    };
    Enter(0);
    for (const Case c : {Case{0, true, true, false}, Case{1, true, false, false}, Case{2, false, false, true}}) {
        SCOPED_TRACE(c.Completed);
        // Completed stages are never undone between the cases, so the rows have to stay in
        // ascending order. Stages done by an earlier row are simply completed again.
        for (int i = 0; i < c.Completed; ++i) Progress().Stages[static_cast<size_t>(i)]->Complete(true);
        Reenter();
        ASSERT_EQ(Progress().LastCompletedStageNumber(), c.Completed - 1);
        // Hell opens after the first stage and heaven after the second, as the titles below say:
        // with one stage completed only heaven is still locked.
        EXPECT_EQ(Shown(Window(), "Safe/Heaven/Lock"), c.HeavenLocked);
        EXPECT_EQ(Shown(Window(), "Safe/Heaven/UnLock"), !c.HeavenLocked);
        EXPECT_EQ(Shown(Window(), "Safe/Hell/Lock"), c.HellLocked);
        EXPECT_EQ(Shown(Window(), "Safe/Hell/UnLock"), !c.HellLocked);
        EXPECT_EQ(TextAt(Window(), "Safe/Heaven/Lock/Title"), "Opens at stage 2") << "written locked or not";
        EXPECT_EQ(TextAt(Window(), "Safe/Hell/Lock/Title"), "Opens at stage 1");
        EXPECT_EQ(Shown(Window(), "Safe/Minigames/Dot/Mark"), c.GamesDot);

        // A locked button takes no click; an open one loads its scene.
        Part(Window(), "Safe/Heaven").GetComponent<ClickTweenerPlayUi>()->Click();
        EXPECT_EQ(Loading(), !c.HeavenLocked);
        if (!c.HeavenLocked) {
            // Only the last row gets here. Reaching heaven leaves the home scene, which no later
            // case needs.
            EXPECT_TRUE(Reaches("Heaven"));
        }
    }
}

TEST_F(WindowHomeTest, TheGamesDotWaitsForLeagueTries) {
    Enter(2);
    // Two completed stages would show the dot, so the missing league tries alone account for its
    // absence.
    League().TryCount = 0;
    // The window is closed and shown again so that the dot is worked out with the new number of
    // tries.
    Window().Close();
    Windows().Show<WindowHome>();
    EXPECT_FALSE(Shown(Window(), "Safe/Minigames/Dot/Mark"));
}

// With the road map on, play goes to the current level, the judgement of the last stage's freed
// worms, or the road map after a stage without worms; the map button opens the road map.
TEST_F(WindowHomeTest, PlayRoutesAsTheProgressSays) {
    // The switch is mounted into the settings data before Enter, because the game reads it when it
    // starts.
    UseRoadMap(true);
    Enter(0);
    struct Case {
        int Completed;
        bool Worms;
        std::string Prefix;
    };
    // The last two rows have the same completed stage and differ only in its worms: with one, play
    // leads to the judgement, without, to the road map.
    for (const Case& c : {Case{0, false, "level "}, Case{1, true, "scene Judgement"}, Case{1, false, "roadmap "}}) {
        SCOPED_TRACE(c.Prefix);
        if (c.Completed) Progress().Stages[0]->Complete(true);
        // Clearing first makes each row start from no worms, whatever the previous row or the
        // completion left there.
        Progress().Stages[0]->Worms.clear();
        if (c.Worms) Progress().Stages[0]->Worms.push_back(std::make_shared<Core::Profile::Worm>(true));
        Reenter();
        navigator.Calls.clear();
        Press(Window(), "Safe/Play");
        ASSERT_EQ(navigator.Calls.size(), 1u);
        EXPECT_TRUE(navigator.Calls[0].starts_with(c.Prefix)) << navigator.Calls[0];
        EXPECT_FALSE(Windows().IsOpen<WindowHome>()) << "the window closes";
    }
    // Play closed the window, so it is brought back before the map button is pressed.
    Reenter();
    Press(Window(), "Safe/Map");
    EXPECT_TRUE(Windows().IsOpen<WindowRoadMap>());
}

TEST_F(WindowHomeTest, WithoutTheRoadMapPlayStartsTheNextLevelAndTheMapDoesNothing) {
    UseRoadMap(false);
    Enter(1);
    // With the road map on, this worm would send play to the judgement. With it off, play must
    // start a level all the same.
    Progress().Stages[0]->Worms.push_back(std::make_shared<Core::Profile::Worm>(true));
    Press(Window(), "Safe/Map");
    EXPECT_FALSE(Windows().IsOpen<WindowRoadMap>());
    navigator.Calls.clear();
    Press(Window(), "Safe/Play");
    ASSERT_EQ(navigator.Calls.size(), 1u);
    EXPECT_TRUE(navigator.Calls[0].starts_with("level ")) << navigator.Calls[0];
}

TEST_F(WindowHomeTest, ButtonsOpenTheirWindows) {
    // Two stages leave the snake tile still locked, as it opens at stage 3, and a press on it
    // shows WindowSnakeGameAvailable.
    Enter(2);
    for (const auto& [button, isOpen] : std::initializer_list<std::pair<std::string, std::function<bool()>>>{
             {"Safe/Minigames", [&] { return Windows().IsOpen<WindowMinigames>(); }},
             {"Safe/Settings", [&] { return Windows().IsOpen<WindowSettings>(); }},
             {"Safe/Shop", [&] { return Windows().IsOpen<WindowShop>(); }},
             {"Safe/Chest", [&] { return Windows().IsOpen<WindowShop>(); }},
             {"Safe/Tiles/SnakeTile", [&] { return Windows().IsOpen<WindowSnakeGameAvailable>(); }}}) {
        SCOPED_TRACE(button);
        // Entering again clears the windows of the previous pass. Without it the chest button
        // would pass on the shop window already opened by the shop button.
        Reenter();
        Press(Window(), button);
        EXPECT_TRUE(isOpen());
    }
}

// The daily button spends an attempt and starts a daily level, or with none left offers the wait.
TEST_F(WindowHomeTest, TheDailyButtonSpendsAnAttempt) {
    Enter(6);
    LeaveAttempts(TimerType::LevelDailyMiteHunt, 2);
    navigator.Calls.clear();
    Press(Window(), "Safe/Daily");
    // One of the two attempts is spent by the press itself, before the level is played.
    EXPECT_EQ(Timer(TimerType::LevelDailyMiteHunt)->CalculateCurrentCapacity(), 1);
    ASSERT_EQ(navigator.Calls.size(), 1u);
    EXPECT_TRUE(navigator.Calls[0].starts_with("level D0/")) << navigator.Calls[0];

    // With no attempt left nothing may be started, so the recorded calls stay empty and the start
    // window opens in place of a level.
    LeaveAttempts(TimerType::LevelDailyMiteHunt, 0);
    navigator.Calls.clear();
    Press(Window(), "Safe/Daily");
    EXPECT_TRUE(navigator.Calls.empty());
    EXPECT_TRUE(Windows().IsOpen<WindowDailyMiteHuntStart>());
}

// The chest button bounces while a chest pack is affordable (60 gems), from any currency change.
TEST_F(WindowHomeTest, TheChestBouncesWhileAChestIsAffordable) {
    Enter(0);
    // An empty wallet makes the bound exact: 60 gems are enough and 59 are not. The states are
    // read with no frame run in between, so the animation must change along with the currency.
    SetWallet(0, 0);
    EXPECT_EQ(ChestState(), "Idle");
    Player().Wallet.Add(WalletCurrencyType::Gem, 60);
    EXPECT_EQ(ChestState(), "Jump");
    Player().Wallet.Remove(WalletCurrencyType::Gem, 1);
    EXPECT_EQ(ChestState(), "Idle");
}

TEST_F(WindowHomeTest, TheTitleNamesTheCurrentStage) {
    Enter(0);
    Progress().CurrentS = Progress().Stages[2];
    // The current stage was replaced directly in the progress, so the title is written again by
    // hand. Index 2 reads as level 3, and without a stage only the bare word remains.
    Window().ChangeLevelLanguage();
    EXPECT_EQ(TextAt(Window(), "Safe/Header/LevelText"), "Level 3");
    Progress().CurrentS = nullptr;
    Window().ChangeLevelLanguage();
    EXPECT_EQ(TextAt(Window(), "Safe/Header/LevelText"), "Level");
}

}  // namespace
