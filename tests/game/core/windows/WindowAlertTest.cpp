/*
 * Checks the alert window through the shared window fixture: a line passed to Initialize shows up
 * in the title text, and closing ends the window.
 */
#include "game/core/windows/WindowAlert.h"

#include "engine/assets/Assets.h"
#include "tests/game/ui/windows/WindowTestSupport.h"
#include "tests/support/WindowTemplate.h"

namespace {

using WindowAlertTest = WindowTest::WindowFixture;

TEST_F(WindowAlertTest, ShowsTheLineItIsGivenUntilItIsClosed) {
    WindowAlert& window = Show<WindowAlert>();
    window.Initialize("No connection");
    RunFor(Frame);
    EXPECT_EQ(TextAt(window, "Panel/Title"), "No connection");
    window.Initialize("Try again later");  // a second line replaces the first
    EXPECT_EQ(TextAt(window, "Panel/Title"), "Try again later");

    window.Close();
    // Gives the close a full second to play out before the window is looked for.
    RunFor(1);
    EXPECT_FALSE(IsOpen<WindowAlert>());
    EXPECT_EQ(Count("CloseWindow_WindowAlert"), 1);
}

TEST_F(WindowAlertTest, ATemplateWithoutATitleTakesTheLineWithoutFailing) {
    // Mounted before Show, so that the window is built from this template. The mount is global and
    // is cleared at the end.
    MountWindow("WindowAlert");
    Show<WindowAlert>().Initialize("No connection");
    EXPECT_TRUE(IsOpen<WindowAlert>());
    engine::Assets::ClearMounts();
}

}  // namespace
