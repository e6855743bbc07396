#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/newyear/WindowNewYearEventReward.h"
#include "game/profile/Stage.h"
#include "game/ui/windows/WindowReward.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/NewYearEventTestSeam.h"

namespace {

class NewYearEventWalkTest : public engine::LevelHarness {
protected:
    Core::Profile::NewYearEventTestSeam open;

    template <class T>
    static T* Shown() {
        T* window = Manager<WindowManager>::Instance()->Get<T>();
        return window && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
    }
};

// The event open: the first event level is won as a player wins it, its stage is all completed,
// so the first prize is taken at once: its pop-up, then the reward window, then home.
TEST_F(NewYearEventWalkTest, AWonEventLevelTakesTheFirstPrizeAndReturnsHome) {
    const Outcome outcome = Play("Level_NewYear_1", *SolutionOf("Level_NewYear_1"));
    ASSERT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    const long long gold = Player().Wallet.Get(WalletCurrencyType::Gold);
    ASSERT_GE(RunUntil([] { return Shown<WindowNewYearEventReward>() != nullptr; }, 60 * 10), 0);
    EXPECT_EQ(Player().NewYearEvent.PrizeGot, 0);
    EXPECT_EQ(Player().NewYearEvent.LastStage, 0);
    EXPECT_FALSE(Player().NewYearEvent.PrizeReadyToTake);
    Shown<WindowNewYearEventReward>()->OnClick();
    ASSERT_GE(RunUntil([] { return Shown<WindowReward>() != nullptr; }, 60 * 5), 0);
    EXPECT_GT(Player().Wallet.Get(WalletCurrencyType::Gold), gold);
    ASSERT_GE(RunUntil(
                  [&] {
                      if (WindowReward* reward = Shown<WindowReward>()) reward->OnClickClose();
                      return ActiveScene() == "Home";
                  },
                  60 * 20),
              0);
}

}  // namespace
