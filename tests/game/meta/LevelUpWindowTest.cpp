/*
 * Checks the windows that announce a new level or circle: what they show, when their delayed sound
 * is pending and when their close action runs. The tests open a window through Windows().Show,
 * usually pass a close action to Init, and then move time on with RunFor. Show can hand back a
 * window that was used before, so several tests open one twice to catch an action, a timer or a
 * hidden button left over from the first time.
 */
#include "game/meta/LevelUpWindow.h"

#include <gtest/gtest.h>

#include "game/core/storage/PrefsHelper.h"
#include "game/meta/heaven/WindowHeavenCircleLevelUp.h"
#include "game/meta/heaven/WindowHeavenLevelUp.h"
#include "game/meta/hell/WindowHellCircleLevelUp.h"
#include "game/meta/hell/WindowHellHeavenLevelUp.h"
#include "game/meta/hell/WindowHellLevelUp.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

class LevelUpWindowTest : public LevelTest::LevelFixture {
protected:
    // The game has to be running first, since the tests use its windows and its player.
    LevelUpWindowTest() { StartGame(); }
};

TEST_F(LevelUpWindowTest, ClosingBeforeTheSoundCancelsIt) {
    auto* heaven = Windows().Show<WindowHeavenLevelUp>();
    heaven->Init(nullptr);
    // The sound is a delayed call identified by its method name, so whether it is still due can be
    // asked without playing audio.
    EXPECT_TRUE(heaven->IsInvoking(LevelUpWindow::_latePlayMethod));
    // Short of the sound's delay, so the call is still pending when the window closes. The 0.4
    // seconds used further down are past it.
    RunFor(0.1);
    heaven->Close();
    EXPECT_FALSE(heaven->IsInvoking(LevelUpWindow::_latePlayMethod));
    auto* hell = Windows().Show<WindowHellLevelUp>();
    hell->Init(nullptr);
    RunFor(0.4);
    EXPECT_FALSE(hell->IsInvoking(LevelUpWindow::_latePlayMethod)) << "played by now";
}

TEST_F(LevelUpWindowTest, ACloseActionRunsOncePerInit) {
    int closed = 0;
    auto* hell = Windows().Show<WindowHellLevelUp>();
    hell->Init([&] { ++closed; });
    hell->Close();
    // The second close finds the action already used up, so the count stays at 1.
    hell->Close();
    EXPECT_EQ(closed, 1);
    // Shows the same window again without an action; the earlier one must not come back when it
    // closes.
    Windows().Show<WindowHellLevelUp>()->Init(nullptr);
    hell->Close();
    EXPECT_EQ(closed, 1) << "the profile's window has no action";
}

TEST_F(LevelUpWindowTest, TheCombinedWindowClosesItselfAfterEightSeconds) {
    int closed = 0;
    auto* both = Windows().Show<WindowHellHeavenLevelUp>();
    both->Init([&] { ++closed; });
    RunFor(7.9);
    EXPECT_TRUE(Windows().IsOpen<WindowHellHeavenLevelUp>());
    // Brings the total to 8.1 seconds, just past the limit, after 7.9 seconds had left the window
    // open.
    RunFor(0.2);
    EXPECT_TRUE(Windows().IsClosed<WindowHellHeavenLevelUp>());
    // Closing by itself runs the action just as closing by hand does.
    EXPECT_EQ(closed, 1);

    // Closed by the player first: the pending self-close ends with the window.
    Windows().Show<WindowHellHeavenLevelUp>()->Init([&] { ++closed; });
    both->Close();
    EXPECT_EQ(closed, 2);
    Windows().Show<WindowHellHeavenLevelUp>()->Init(nullptr);
    // Long enough for this showing to reach its own limit. It has no action to run, so the count
    // stays at 2.
    RunFor(8.1);
    EXPECT_EQ(closed, 2);
}

TEST_F(LevelUpWindowTest, WithoutACompletedStageHeavenShowsItsLock) {
    auto* heaven = Windows().Show<WindowHeavenLevelUp>();
    heaven->Init(nullptr);
    const engine::Transform& root = heaven->GetTransform();
    // The lock and the heaven content stand in for each other: one is active exactly when the
    // other is not.
    EXPECT_TRUE(root.Find("Root/Lock")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(root.Find("Root/Heaven")->GetGameObject().ActiveSelf());
    EXPECT_EQ(root.Find("Root/Lock/Text")->GetGameObject().GetComponent<engine::Text>()->GetText(),
              "Heaven opens after stage 2");
}

TEST_F(LevelUpWindowTest, TheCircleWindowsShowTheirCircle) {
    // A number beyond the available pictures: the title still shows 7, while the picture stops at
    // the last one.
    Player().Heaven.Circles = 7;
    auto* heaven = Windows().Show<WindowHeavenCircleLevelUp>();
    heaven->Init();
    const engine::Transform& root = heaven->GetTransform();
    EXPECT_EQ(root.Find("Root/Title")->GetGameObject().GetComponent<engine::Text>()->GetText(),
              "Circle 7 of heaven is open!");
    EXPECT_EQ(root.Find("Root/Circle")->GetGameObject().GetComponent<engine::Image>()->Sprite(), "Sprites/Heart")
        << "past the pictures, the last one";
    // No Init call follows: showing the hell window is enough to fill in its title and its close
    // button.
    auto* hell = Windows().Show<WindowHellCircleLevelUp>();
    EXPECT_EQ(hell->GetTransform().Find("Root/Title")->GetGameObject().GetComponent<engine::Text>()->GetText(),
              "Circle 2 of hell is open!");
    EXPECT_TRUE(hell->GetTransform().Find("Root/Close")->GetGameObject().ActiveSelf());
}

// A hell circle opened away from hell waits for the next visit; in hell its window opens, and
// the window, reused, fills itself and schedules its sound at every show.
TEST_F(LevelUpWindowTest, AHellCircleShowsItsWindowOnlyInHell) {
    // Cleared first, so that finding it set afterwards can only be the work of AddCircle.
    PrefsHelper::Save(PrefsType::HellNewCircle, false);
    Player().Hell.Level = 5;
    Player().Hell.AddCircle();
    EXPECT_FALSE(Windows().IsOpen<WindowHellCircleLevelUp>());
    EXPECT_TRUE(PrefsHelper::Load<bool>(PrefsType::HellNewCircle)) << "announced on the next visit";

    PrefsHelper::Save(PrefsType::HellNewCircle, false);
    engine::Scenes::LoadScene("Hell");
    // Gives the newly loaded scene time to start before its windows are looked up.
    RunFrames(2);
    auto* hell = Windows().Get<WindowHellCircleLevelUp>();
    // Entering hell may already have opened this window. Closing it ensures that the open window
    // found below was opened by the AddCircle call.
    if (hell && Windows().IsOpen<WindowHellCircleLevelUp>()) hell->Close();
    Player().Hell.Level = 10;
    Player().Hell.AddCircle();
    // Looked up again because the first lookup may have returned null if the window did not exist
    // yet.
    hell = Windows().Get<WindowHellCircleLevelUp>();
    ASSERT_TRUE(hell && Windows().IsOpen<WindowHellCircleLevelUp>());
    // The window was shown at once, so nothing is left to announce on a later visit.
    EXPECT_FALSE(PrefsHelper::Load<bool>(PrefsType::HellNewCircle));
    engine::Transform& root = hell->GetTransform();
    EXPECT_EQ(root.Find("Root/Title")->GetGameObject().GetComponent<engine::Text>()->GetText(),
              "Circle 2 of hell is open!")
        << "formatted with 2 whatever the circle";
    // The test never calls Init here, so the sound was scheduled by the showing itself.
    EXPECT_TRUE(hell->IsInvoking(LevelUpWindow::_latePlayMethod));
    RunFor(0.1);
    hell->Close();
    EXPECT_FALSE(hell->IsInvoking(LevelUpWindow::_latePlayMethod)) << "closed before its sound";

    // Hidden by hand, so that finding it active again proves the second showing filled the window
    // afresh.
    root.Find("Root/Close")->GetGameObject().SetActive(false);
    Windows().Show<WindowHellCircleLevelUp>();
    EXPECT_TRUE(root.Find("Root/Close")->GetGameObject().ActiveSelf()) << "shown again, filled again";
    EXPECT_TRUE(hell->IsInvoking(LevelUpWindow::_latePlayMethod));
}

}  // namespace
