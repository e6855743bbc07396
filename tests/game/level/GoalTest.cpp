// The goal counters: each completes once its count reaches its target, only when counted, and
// never returns to incomplete. The mite, bonus and daily goals are counted here by stand-ins
// for their controllers.

#include "game/level/Goal.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// One row of the table: how to make a goal, how to feed it one event and how many events complete
// it. `Name` becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct GoalCase {
    std::string Name;
    std::function<std::shared_ptr<Goal>()> Make;  // a goal with a target of 2 (or a false state)
    std::function<void(Goal&)> Count;             // one counted event
    int CountsToComplete;
};

class Goals : public ::testing::TestWithParam<GoalCase> {};

// With a target of 2 the loop runs once and the goal is still open at 1; the next count completes
// it, and the last goes past the target to 3. A row that needs a single count skips the loop, and
// its open state is checked only on the fresh goal.
TEST_P(Goals, CompleteOnTheCountThatReachesTheTargetAndStayComplete) {
    auto goal = GetParam().Make();
    EXPECT_FALSE(goal->IsComplete());
    for (int i = 1; i < GetParam().CountsToComplete; ++i) {
        GetParam().Count(*goal);
        EXPECT_FALSE(goal->IsComplete()) << "after " << i;
    }
    GetParam().Count(*goal);
    EXPECT_TRUE(goal->IsComplete());
    GetParam().Count(*goal);
    EXPECT_TRUE(goal->IsComplete());
}

// Each Count casts without a check, so it must name the type its own row's Make returns; a
// mismatched pair would be undefined behaviour. The two hunt rows use the same BoolGoal, which has
// no number to reach: setting its state to true completes it at once, hence their count of 1.
INSTANTIATE_TEST_SUITE_P(Level, Goals,
                         ::testing::Values(GoalCase{"Worm",
                                                    [] {
                                                        auto g = std::make_shared<WormGoal>();
                                                        g->Worms = 2;
                                                        return g;
                                                    },
                                                    [](Goal& g) { static_cast<WormGoal&>(g).AddWorm(1); }, 2},
                                           GoalCase{"Mite",
                                                    [] {
                                                        auto g = std::make_shared<MiteGoal>();
                                                        g->SetMitesCount(2);
                                                        return g;
                                                    },
                                                    [](Goal& g) { static_cast<MiteGoal&>(g).AddMites(1); }, 2},
                                           GoalCase{"Chest",
                                                    [] {
                                                        auto g = std::make_shared<ChestGoal>();
                                                        g->Chests = 2;
                                                        return g;
                                                    },
                                                    [](Goal& g) { static_cast<ChestGoal&>(g).AddChest(1); }, 2},
                                           GoalCase{"Time",
                                                    [] {
                                                        auto g = std::make_shared<TimeGoal>();
                                                        g->Time = 2;
                                                        return g;
                                                    },
                                                    [](Goal& g) { static_cast<TimeGoal&>(g).AddTime(1); }, 2},
                                           GoalCase{"BonusMiteHunt", [] { return std::make_shared<BoolGoal>(); },
                                                    [](Goal& g) { static_cast<BoolGoal&>(g).SetState(true); }, 1},
                                           GoalCase{"DailyMiteHunt", [] { return std::make_shared<BoolGoal>(); },
                                                    [](Goal& g) { static_cast<BoolGoal&>(g).SetState(true); }, 1}),
                         [](const auto& tested) { return tested.param.Name; });

// Completion is decided when something is counted, not when it is asked for. A new goal has 0 of 0
// and is still open; adding 0 worms changes no number but makes the comparison run, and 0 reaches
// 0.
TEST(Goal, ATargetOfZeroIsNeverCompleteUntilSomethingIsCounted) {
    WormGoal worms;  // a scene without worms
    EXPECT_FALSE(worms.IsComplete());
    worms.AddWorm(0);
    EXPECT_TRUE(worms.IsComplete());
}

// The goal completes at 1 of 1. Raising the target to 5 and counting again leaves it at 2 of 5,
// yet it stays complete, so completion is remembered and not worked out again from the numbers.
TEST(Goal, RaisingTheTargetAfterCompletionNeverUndoesIt) {
    MiteGoal mites;
    mites.SetMitesCount(1);
    mites.AddMites(1);
    mites.SetMitesCount(5);
    mites.AddMites(1);
    EXPECT_TRUE(mites.IsComplete());
}

// The later target replaces the earlier one and is not added to it: 2 of 3 is still open although
// it is past the first target of 1, and the third mite completes the goal.
TEST(Goal, ATargetRaisedBeforeCountingIsWhatCounts) {
    MiteGoal mites;
    mites.SetMitesCount(1);
    mites.SetMitesCount(3);  // extra mites spawned after the goal was made
    mites.AddMites(1);
    mites.AddMites(1);
    EXPECT_FALSE(mites.IsComplete());
    mites.AddMites(1);
    EXPECT_TRUE(mites.IsComplete());
}

}  // namespace
