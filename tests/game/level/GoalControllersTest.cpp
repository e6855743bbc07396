// The mite and timer goal controllers, in a played level.

#include <gtest/gtest.h>
#include <memory>

#include "game/core/events/EventManager.h"
#include "game/level/Goal.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelMiteController.h"
#include "game/level/LevelMiteGoalController.h"
#include "game/level/LevelTimerGoalController.h"
#include "game/level/display/GameSceneUi.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/game/level/MiteLevelSupport.h"
#include "tests/support/StubLevel.h"

namespace {

using Core::Profile::Stage;

class TimerGoalTest : public LevelTest::LevelFixture {
protected:
    TimerGoalTest() {
        StartGame();
        const std::shared_ptr<Stage> stage = Progress().Stages[0];
        engine::MountStubLevel("Level_2_2");
        Play("Level_2_2", stage, stage->Levels[1]);  // a stub: no goals of its own
    }
};

// Each second of the started level counts; the level completes on the goal's time and the
// count stops there.
TEST_F(TimerGoalTest, ATimeGoalCountsTheLevelsSecondsAndCompletesTheLevelOnItsTime) {
    auto* timer = engine::GameObject::Create("Timer")->AddComponent<LevelTimerGoalController>();
    ASSERT_TRUE(RunUntil([&] { return master->IsInitialized(); }));
    auto goal = std::make_shared<TimeGoal>();
    goal->Time = 3;
    timer->UseGoal(goal);
    RunFor(2.5);
    EXPECT_LT(goal->TimeLeft, 3);
    EXPECT_FALSE(timer->IsComplete());
    EXPECT_FALSE(master->IsLevelCompleted());
    RunFor(1.0);
    EXPECT_TRUE(timer->IsComplete());
    EXPECT_TRUE(master->IsLevelCompleted());
    RunFor(3);
    EXPECT_EQ(goal->TimeLeft, 3) << "counting stops at the goal";
}

class MiteGoalTest : public LevelTest::MiteLevelFixture {};

// The goal is every mite the level can spawn; each one torn off counts, and the last completes
// the goal.
TEST_F(MiteGoalTest, EveryMiteTornOffCountsAndTheLastCompletesTheGoal) {
    const auto& stage = Progress().Stages[0];
    LevelMaster& played =
        Play("Level_1_Bonus", stage, stage->Levels[static_cast<size_t>(stage->GetLevelNumberByScene("Level_1_Bonus"))]);
    auto* goals = played.GetGameObject().AddComponent<LevelMiteGoalController>();
    ASSERT_TRUE(RunUntil([&] { return played.IsInitialized(); }));
    const std::shared_ptr<MiteGoal>& goal = goals->GetGoal();
    ASSERT_NE(goal, nullptr);
    const int all = Mites().MaxCount;
    ASSERT_GT(all, 1);
    EXPECT_EQ(goal->Mites, all);
    EventManager& bus = *Manager<EventManager>::Instance();
    for (int torn = 1; torn < all; ++torn) bus.Publish(LevelMiteDetachedEvent{});
    EXPECT_EQ(goal->MitesGot, all - 1);
    EXPECT_FALSE(goals->IsComplete());
    bus.Publish(LevelMiteDetachedEvent{});
    EXPECT_TRUE(goals->IsComplete());
}

}  // namespace
