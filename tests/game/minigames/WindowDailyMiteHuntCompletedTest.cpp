/*
 * Checks the window that ends a daily hunt against three prepared outcomes. The fixture's
 * constructor starts a hunt before the test body runs; the body then uses up the row's attempts on
 * the hunt's timer, shows the window and hands it the outcome through Init. The expected buttons
 * and bar are worked out from the timer, and a new record also has its frame's animation followed
 * over time.
 */
#include "game/minigames/WindowDailyMiteHuntCompleted.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/TimerCounter.h"
#include "tests/game/actors/equipment/FlameLevelSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/FindChild.h"

namespace {

// One outcome of a hunt. Record and Gold go to Init, while AttemptsUsed is taken off the timer,
// since Init gets no attempt count.
struct Result : engine::NamedCase {
    bool Record;
    int Gold;
    int AttemptsUsed;
};

class WindowDailyMiteHuntCompletedTest : public LevelTest::FlameLevelFixture,
                                         public ::testing::WithParamInterface<Result> {
protected:
    WindowDailyMiteHuntCompletedTest() { StartHunt("Level_Daily_1", true); }
};

// The window shows the gold the hunt paid, the record frame for a new record only, the play
// button while an attempt is left and the video button otherwise, and hides the attempts' bar
// when none is stored.
TEST_P(WindowDailyMiteHuntCompletedTest, ShowsTheHuntsNumbers) {
    const Result& row = GetParam();
    const auto timer = Player().TimerCounter.GetTimer(TimerType::LevelDailyMiteHunt);
    ASSERT_NE(timer, nullptr);
    for (int i = 0; i < row.AttemptsUsed; ++i) timer->Subtract();
    auto* window = Manager<WindowManager>::Instance()->TryShow<WindowDailyMiteHuntCompleted>();
    ASSERT_NE(window, nullptr);
    window->Init(row.Record, row.Gold);
    engine::GameObject& root = window->GetGameObject();
    EXPECT_EQ(window->GoldGet(), row.Gold);
    EXPECT_EQ(engine::FindChild(root, "RecordBorder").ActiveSelf(), row.Record);
    EXPECT_EQ(engine::FindChild(root, "Disc").GetComponent<engine::Text>()->GetText(),
              "You won " + std::to_string(row.Gold) + " gold");
    // With 3 of 3 attempts used the capacity is 0, so left is false: Play is hidden, PlayByAds
    // shows and the bar's alpha is 0.
    const bool left = timer->CalculateCurrentCapacity() > 0;
    EXPECT_EQ(engine::FindChild(root, "Play").ActiveSelf(), left);
    EXPECT_EQ(engine::FindChild(root, "PlayByAds").ActiveSelf(), !left);
    EXPECT_FLOAT_EQ(engine::FindChild(root, "Attempts").GetComponent<engine::CanvasGroup>()->Alpha(), left ? 1 : 0);
    if (row.Record) {
        // The two waits add up: after 0.3 s the frame must be larger than 1.2, and after about 0.7
        // s back at 1.
        RunFor(0.3);
        EXPECT_GT(engine::FindChild(root, "RecordBorder").GetTransform().LocalScale().x, 1.2f);
        RunFor(0.4);
        EXPECT_NEAR(engine::FindChild(root, "RecordBorder").GetTransform().LocalScale().x, 1, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Hunts, WindowDailyMiteHuntCompletedTest,
                         ::testing::Values(Result{{"NewRecord"}, true, 250, 0}, Result{{"Usual"}, false, 100, 1},
                                           Result{{"NoAttemptLeft"}, false, 100, 3}),
                         engine::CaseName());

}  // namespace
