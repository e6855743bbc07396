/*
 * Checks that asking ProfileWindows for a window opens the real one after InstallProfileWindows
 * has run, and that the action passed along runs when that window closes, or at once when an empty
 * grant leaves nothing to show. The fixture installs the wiring before each test and clears the
 * handler afterwards, because the handler is static and would otherwise stay set for later tests.
 */
#include "game/app/ProfileWindowsWiring.h"

#include "engine/core/Log.h"
#include "game/meta/heaven/WindowHeavenLevelUp.h"
#include "game/meta/hell/WindowHellCircleLevelUp.h"
#include "game/profile/ProfileWindows.h"
#include "game/ui/windows/WindowReward.h"
#include "tests/game/ui/windows/WindowTestSupport.h"

namespace {

class ProfileWindowsWiringTest : public WindowTest::WindowFixture {
protected:
    ProfileWindowsWiringTest() { InstallProfileWindows(); }
    ~ProfileWindowsWiringTest() override { ProfileWindows::SetHandler(nullptr); }
};

TEST_F(ProfileWindowsWiringTest, AGrantedRewardOpensTheRewardWindowAndItsActionWaitsForIt) {
    int done = 0;
    ProfileWindows::Show(ProfileWindow::Reward, {{"", 25, 0, PurchaseType::Gold}}, [&] { ++done; });
    WindowReward* window = Windows().Get<WindowReward>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(done, 0);
    window->OnClickClose();
    EXPECT_EQ(done, 1);
}

TEST_F(ProfileWindowsWiringTest, AnEmptyGrantIsLoggedAndDoneAtOnceAndTheLevelUpsOpenTheirWindows) {
    int done = 0;
    engine::LogCapture log;
    ProfileWindows::Show(ProfileWindow::Reward, {}, [&] { ++done; });
    ProfileWindows::Show(ProfileWindow::HeavenLevelUp, {}, [&] { ++done; });
    ProfileWindows::Show(ProfileWindow::HellCircleLevelUp);
    // The one action counted here belongs to the empty grant; the hell call passes none, so the
    // second count can come only from closing the heaven window.
    EXPECT_EQ(done, 1) << "the heaven level-up's action waits for its window";
    EXPECT_FALSE(IsOpen<WindowReward>());
    EXPECT_EQ(log.Count("Show window WindowReward (0 rewards)"), 1);
    ASSERT_TRUE(IsOpen<WindowHeavenLevelUp>());
    EXPECT_TRUE(IsOpen<WindowHellCircleLevelUp>());
    Manager<WindowManager>::Instance()->Get<WindowHeavenLevelUp>()->Close();
    EXPECT_EQ(done, 2);
}

}  // namespace
