// The small dialogs: the information window, the coming-soon placeholder and the ad notice.

#include "engine/assets/Assets.h"
#include "game/ui/windows/WindowAds.h"
#include "game/ui/windows/WindowComingSoon.h"
#include "game/ui/windows/WindowInform.h"
#include "tests/game/ui/windows/WindowTestSupport.h"
#include "tests/support/WindowTemplate.h"

namespace {

using WindowDialogsTest = WindowTest::WindowFixture;

TEST_F(WindowDialogsTest, TheInformWindowShowsItsThreeTextsAndItsButtonClosesIt) {
    WindowInform& window = Show<WindowInform>();
    window.Init("attention", "try_later", "ok");
    EXPECT_EQ(TextAt(window, "Panel/Title"), "Attention");
    EXPECT_EQ(TextAt(window, "Panel/Description"), "Please try again later.");
    EXPECT_EQ(TextAt(window, "Panel/OkButton/Label"), "OK");
    Press(window, "Panel/OkButton");
    EXPECT_FALSE(IsOpen<WindowInform>());
    EXPECT_EQ(Count("CloseWindow_WindowInform"), 1);
}

TEST_F(WindowDialogsTest, AnInformTemplateWithoutTextsSkipsThem) {
    MountWindow("WindowInform");
    Show<WindowInform>().Init("attention", "try_later", "ok");
    EXPECT_TRUE(IsOpen<WindowInform>());
    engine::Assets::ClearMounts();
}

TEST_F(WindowDialogsTest, TheComingSoonWindowSaysSoAndItsButtonClosesIt) {
    WindowComingSoon& window = Show<WindowComingSoon>();
    RunFor(Frame);
    EXPECT_EQ(TextAt(window, "Panel/Title"), "Coming soon");
    Press(window, "Panel/OkButton");
    EXPECT_FALSE(IsOpen<WindowComingSoon>());
}

// The notice closes itself 2 s of game time after each show; a show while it is open does not
// restart the wait, a new show after a close does, and an early close cancels it.
TEST_F(WindowDialogsTest, TheAdNoticeClosesItselfTwoSecondsAfterItIsShown) {
    Show<WindowAds>();
    RunFor(1.9);
    EXPECT_TRUE(IsOpen<WindowAds>());
    Show<WindowAds>();
    RunFor(0.15);
    EXPECT_FALSE(IsOpen<WindowAds>());
    EXPECT_EQ(Count("CloseWindow_WindowAds"), 1);

    Show<WindowAds>();
    RunFor(1.0);
    EXPECT_TRUE(IsOpen<WindowAds>());
    RunFor(1.05);
    EXPECT_FALSE(IsOpen<WindowAds>());
    EXPECT_EQ(Count("CloseWindow_WindowAds"), 2);

    WindowAds& early = Show<WindowAds>();
    RunFor(0.5);
    early.Close();
    Show<WindowAds>();
    RunFor(1.9);
    EXPECT_TRUE(IsOpen<WindowAds>()) << "the first show's wait was cancelled";
    RunFor(0.15);
    EXPECT_FALSE(IsOpen<WindowAds>());
    EXPECT_EQ(Count("CloseWindow_WindowAds"), 4);
}

TEST_F(WindowDialogsTest, TheAdNoticeWaitsInGameTime) {
    Show<WindowAds>();
    world.Time().TimeScale = 0;
    RunFor(3);
    EXPECT_TRUE(IsOpen<WindowAds>());
    world.Time().TimeScale = 1;
    RunFor(2.05);
    EXPECT_FALSE(IsOpen<WindowAds>());
}

}  // namespace
