/*
 * Plays the judgement window through its click handlers over the loaded judgement scene and checks
 * what follows a verdict, a request to leave, a notice or a bounty. Every test starts with Enter,
 * which lays out the worms in judging order and loads the scene, so experience, levels and preset
 * flags are changed after it and before the click that reads them. The tests then step game time
 * with RunFor, RunFrames or SecondsUntilReady. Leaving shows up as an entry in the navigator's
 * calls, or as the Home scene for the home button.
 */
#include "game/meta/judgement/WindowJudgment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/meta/heaven/WindowHeavenLevelUp.h"
#include "game/meta/hell/WindowHellHeavenLevelUp.h"
#include "game/meta/hell/WindowHellLevelUp.h"
#include "game/meta/judgement/WindowJudgmentNotification.h"
#include "game/meta/judgement/WindowJudgmentWantedPoster.h"
#include "game/ui/widgets/CurrencyBar.h"
#include "game/ui/widgets/CurrencyPanel.h"
#include "game/ui/widgets/CurrencyPanelFlyText.h"
#include "game/ui/windows/WindowYesNo.h"
#include "tests/game/meta/judgement/JudgementTestSupport.h"

namespace {

class WindowJudgmentTest : public JudgementTest::Fixture {
protected:
    // Null when the scene has no currency panel or the panel has no gold bar, so the caller
    // asserts before using it. Entries of the bar list may be empty and are tested before their
    // type is read.
    CurrencyBar* GoldBar() {
        auto* panel = engine::FindObjectOfType<CurrencyPanel>();
        if (!panel) return nullptr;
        for (const auto& bar : panel->Bars())
            if (bar && bar->Type() == WalletCurrencyType::Gold) return bar.Get();
        return nullptr;
    }
    std::vector<CurrencyPanelFlyText*> GoldFlights() {
        std::vector<CurrencyPanelFlyText*> gold;
        for (CurrencyPanelFlyText* fly : engine::FindObjectsOfType<CurrencyPanelFlyText>())
            if (fly->Type() == WalletCurrencyType::Gold) gold.push_back(fly);
        return gold;
    }
};

// Heaven levels up on the first verdict: its window opens inside the verdict and is closed at
// once; leaving shows it again, and the road goes on only when the player closes it.
TEST_F(WindowJudgmentTest, AHeldBackLevelUpIsShownOnLeavingAndTheRoadWaitsForIt) {
    // A single worm makes the first verdict the last one too, so the window leaves by itself
    // without a click on an exit button.
    Enter({{true}});
    // Held as a Ref because it is read again after the window has closed; the assert near the end
    // shows the object still exists then.
    const engine::Ref<WindowJudgment> judgement(&Window());
    // One point short of the next level, so the experience of a single verdict is enough to cross
    // it.
    Player().Heaven.CurrentExp = Player().Heaven.NextLevelExp() - 1;
    Window().OnClickHeaven();
    EXPECT_EQ(Player().Heaven.Level, 1);
    EXPECT_TRUE(Windows().IsClosed<WindowHeavenLevelUp>());
    EXPECT_TRUE(Window().HeavenLevelUps());
    EXPECT_FALSE(Windows().Get<WindowHellHeavenLevelUp>());

    RunFor(3);
    auto* levelUp = Windows().Get<WindowHeavenLevelUp>();
    ASSERT_NE(levelUp, nullptr) << "shown when the judgement is left";
    EXPECT_TRUE(navigator.Calls.empty());
    // No frame runs between this call and the next check, so closing the level-up must itself send
    // the player on to the road map.
    levelUp->Close();
    EXPECT_EQ(navigator.Calls, (std::vector<std::string>{"roadmap none"}));
    ASSERT_TRUE(judgement);
    EXPECT_FALSE(judgement->HeavenLevelUps());
    EXPECT_TRUE(Windows().IsClosed<WindowJudgment>());
}

TEST_F(WindowJudgmentTest, AnInterceptedLevelUpStaysSilent) {
    // The second worm keeps the judgement going after the first verdict, so the level-up stays
    // held back and is not shown on leaving.
    Enter({{false}, {false}});
    Player().Hell.CurrentExp = Player().Hell.NextLevelExp() - 1;
    Window().OnClickHell();
    // The argument true includes inactive objects in the search; the window is expected to exist
    // but to be switched off.
    auto* levelUp = engine::FindObjectOfType<WindowHellLevelUp>(true);
    ASSERT_NE(levelUp, nullptr);
    EXPECT_FALSE(levelUp->GetGameObject().ActiveSelf());
    // A delayed call left pending could still run later on the hidden window, so none may remain.
    EXPECT_FALSE(levelUp->IsInvoking(LevelUpWindow::_latePlayMethod));
    EXPECT_TRUE(Window().HellLevelUps());
}

// The tutorial's preset shows the combined window, which closes itself after 8 s and leads on once.
TEST_F(WindowJudgmentTest, BothPendingShowOnlyTheCombinedWindow) {
    Enter({{true}});
    // Sets both pending flags directly, with no experience involved. It has to come before the
    // verdict, which empties the stage and starts the leaving.
    Window().SetLevelUps(true, true);
    Window().OnClickHell();
    RunFor(1.5);
    ASSERT_TRUE(Windows().IsOpen<WindowHellHeavenLevelUp>());
    EXPECT_TRUE(Windows().IsClosed<WindowHeavenLevelUp>());
    EXPECT_TRUE(Windows().IsClosed<WindowHellLevelUp>());
    // The window is open at 1.5 s at the latest, so its 8 s are over by 9.5 s; this run ends at
    // 9.6 s.
    RunFor(8.1);
    EXPECT_TRUE(Windows().IsClosed<WindowHellHeavenLevelUp>());
    EXPECT_EQ(navigator.Calls.size(), 1u);
    RunFor(1);
    EXPECT_EQ(navigator.Calls.size(), 1u) << "the action runs once";
}

TEST_F(WindowJudgmentTest, LeavingWithWormsLeftAsksFirst) {
    for (const char* button : {"play", "home", "close"}) {
        SCOPED_TRACE(button);
        // Each button gets a fresh entry, because answering yes in the previous round removed the
        // worms and left the scene.
        Enter({{true}, {false}});
        const std::string which = button;
        if (which == "play") Window().OnClickPlay();
        else if (which == "home") Window().OnClickHome();
        else Window().OnClickClose();
        auto* question = Windows().Get<WindowYesNo>();
        ASSERT_NE(question, nullptr);
        question->ClickNo();
        RunFrames(2);
        EXPECT_EQ(stage->Worms.size(), 2u);
        EXPECT_TRUE(Windows().IsOpen<WindowJudgment>());
        EXPECT_TRUE(navigator.Calls.empty());
        EXPECT_EQ(ActiveScene(), "Judgement");

        // The same button is pressed again after a no, so the refusal must leave the window able
        // to ask once more.
        if (which == "play") Window().OnClickPlay();
        else if (which == "home") Window().OnClickHome();
        else Window().OnClickClose();
        Windows().Get<WindowYesNo>()->ClickYes();
        RunFrames(2);
        EXPECT_TRUE(stage->Worms.empty()) << "the worms left unjudged are removed";
        // Home is reached by loading its scene, while the other buttons go through the recording
        // navigator.
        if (which == "home") EXPECT_EQ(ActiveScene(), "Home");
        else EXPECT_FALSE(navigator.Calls.empty());
        // The navigator is kept between rounds, and the next round expects it to be empty after a
        // no.
        navigator.Calls.clear();
    }
}

TEST_F(WindowJudgmentTest, TheLevelBarsEaseOrFill) {
    Enter({{true}, {true}});
    Player().Hell.CurrentExp = 2;
    // A new width tween toward the level's share each frame: the bar closes in on it.
    RunFor(3);
    // The easing only approaches its target, hence the tolerance of one unit after three seconds.
    EXPECT_NEAR(Window().HellLevelBar()->SizeDelta().x, Player().Hell.LevelPercent() * WindowJudgment::BarWidth, 1.0f);
    Player().Heaven.Level = 999;
    if (Player().Heaven.IsLastLevel()) {
        // At the last level the width is set outright and not eased, so one frame is enough for an
        // exact match.
        RunFrames(1);
        EXPECT_FLOAT_EQ(Window().HeavenLevelBar()->SizeDelta().x, WindowJudgment::BarWidth);
    }
}

TEST_F(WindowJudgmentTest, ASecondNoticeWaitsForTheFirst) {
    Enter({{true}, {true}});
    WindowJudgmentNotification& toast = *Window().Notification();
    Window().ShowNot("judgment_level_notification_new_butterfly");
    Window().ShowNot("wanted");
    EXPECT_TRUE(toast.IsShow());
    // The queue holds only waiting notices: the first is already on screen and not counted, which
    // leaves one.
    ASSERT_EQ(toast.Queue().size(), 1u);
    // A notice is up for less than 2.1 s, so each of these runs covers the end of one: the first
    // gives way to the second, then the toast hides.
    RunFor(2.1);
    EXPECT_TRUE(toast.IsShow()) << "the second one is up";
    EXPECT_TRUE(toast.Queue().empty());
    RunFor(2.1);
    EXPECT_FALSE(toast.IsShow());
}

TEST_F(WindowJudgmentTest, TheWantedPanelComesUpWithItsWormAndIsStamped) {
    // The order matters: a plain worm, then the left panel's worm, then the right panel's. The
    // last argument leaves the tutorials undone, which is why the left panel is still hidden at
    // first.
    Enter({{true}, {true, "wanted_1"}, {false, "wanted_2"}}, false);
    WindowJudgmentWantedPoster& poster = *Window().Poster();
    EXPECT_TRUE(poster.IsEnable);
    EXPECT_FALSE(poster.IsShowLeft()) << "before the wanted tutorial only the worm on the stand shows";
    Window().OnClickHell();
    // Only the waiting is wanted here, not the returned time. A click made before the master is
    // ready would not count as a verdict.
    SecondsUntilReady();
    EXPECT_TRUE(poster.IsShowLeft());
    Window().OnClickHell();  // a trick: the righteous wanted worm sent to hell
    RunFor(1.1);
    EXPECT_FALSE(poster.IsShowLeft());
    EXPECT_TRUE(poster.IsEnable) << "the right panel's worm still waits";
    SecondsUntilReady();
    Window().OnClickHell();
    SecondsUntilReady();
    EXPECT_FALSE(poster.IsEnable);
    EXPECT_FALSE(poster.IsShowLeft());
    EXPECT_FALSE(poster.IsShowRight());
}

// The window's currency panel is bound and filled; a bounty's flight from the poster in the
// scene ends on the panel's gold bar.
TEST_F(WindowJudgmentTest, TheBountyFliesToTheCurrencyPanel) {
    Enter({{true, "wanted_1"}, {false}});
    CurrencyBar* bar = GoldBar();
    ASSERT_TRUE(bar);
    const engine::Text* count = bar->GetTransform().Find("Title")->GetGameObject().GetComponent<engine::Text>();
    ASSERT_TRUE(count);
    EXPECT_EQ(count->GetText(), std::to_string(Gold()));

    // Taken before the spawn, so the new flight can be told from gold fly texts that already
    // exist.
    const std::vector<CurrencyPanelFlyText*> before = GoldFlights();
    Window().SpawnFly(WalletCurrencyType::Gold, Master().Wanted()[0]->GetTransform().Position(), 100);
    engine::Ref<CurrencyPanelFlyText> flight;
    for (CurrencyPanelFlyText* fly : GoldFlights())
        if (std::find(before.begin(), before.end(), fly) == before.end()) flight.Reset(fly);
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->Title()->GetText(), "100");
    // At 2.4 s the text must still exist and be within one unit of the bar; 0.2 s later it must be
    // gone or inactive. Together the checks bracket the moment of arrival.
    RunFor(2.4);
    ASSERT_TRUE(flight);
    EXPECT_LT((flight->GetTransform().Position() - bar->GetTransform().Position()).Magnitude(), 1.0f);
    RunFor(0.2);
    // Back among the panel's idle fly texts.
    EXPECT_TRUE(!flight || !flight->GetGameObject().ActiveInHierarchy()) << "it ends on the bar";
}

}  // namespace
