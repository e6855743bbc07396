/*
 * Opens a yes/no window, sets its texts and actions through Initialize, then answers and checks
 * the texts, the counts and the closing. The first test runs once per table row, its lambdas
 * counting into locals; the second runs once, with null actions.
 */
#include "game/ui/windows/WindowYesNo.h"

#include "tests/game/ui/windows/WindowTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

struct Answer : engine::NamedCase {
    const char* Button;
    // Expected run counts of both actions, unchanged by any later click.
    int Yes;
    int No;
};

class WindowYesNoTest : public WindowTest::WindowFixture, public ::testing::WithParamInterface<Answer> {};

// Each button runs its own action once and closes; a second press of the closed window runs
// nothing, nor does a later show closed without an answer.
TEST_P(WindowYesNoTest, EachAnswerRunsItsActionOnceAndCloses) {
    int yes = 0;
    int no = 0;
    WindowYesNo& window = Show<WindowYesNo>();
    window.Initialize(
        "are_you_sure", [&] { ++yes; }, [&] { ++no; });
    EXPECT_EQ(TextAt(window, "Panel/Title"), "Are you sure?");
    EXPECT_EQ(TextAt(window, "Panel/YesButton/Label"), "Yes");
    EXPECT_EQ(TextAt(window, "Panel/NoButton/Label"), "No");

    Press(window, GetParam().Button);
    EXPECT_EQ(yes, GetParam().Yes);
    EXPECT_EQ(no, GetParam().No);
    EXPECT_FALSE(IsOpen<WindowYesNo>());
    // Called directly on the closed window: in the Yes row, actions still held would turn 1 and 0
    // into 2 and 1.
    window.ClickYes();
    window.ClickNo();
    EXPECT_EQ(yes, GetParam().Yes);
    EXPECT_EQ(no, GetParam().No);

    // Shown again without Initialize, so an action left from the first showing would raise the
    // count.
    Show<WindowYesNo>();
    window.Close();
    window.ClickYes();
    EXPECT_EQ(yes, GetParam().Yes);
}

INSTANTIATE_TEST_SUITE_P(Buttons, WindowYesNoTest,
                         ::testing::Values(Answer{{"Yes"}, "Panel/YesButton", 1, 0},
                                           Answer{{"No"}, "Panel/NoButton", 0, 1}),
                         engine::CaseName());

// Not part of the table, so GetParam() must not be called here.
TEST_F(WindowYesNoTest, TheLongFormTakesItsButtonKeysAndAnAnswerWithoutActionStillCloses) {
    WindowYesNo& window = Show<WindowYesNo>();
    window.Initialize("attention", "ok", "close", nullptr, nullptr);
    EXPECT_EQ(TextAt(window, "Panel/Title"), "Attention");
    EXPECT_EQ(TextAt(window, "Panel/YesButton/Label"), "OK");
    EXPECT_EQ(TextAt(window, "Panel/NoButton/Label"), "Close");
    window.ClickNo();
    EXPECT_FALSE(IsOpen<WindowYesNo>());
}

}  // namespace
