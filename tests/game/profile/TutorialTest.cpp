/*
 * Checks how tutorial progress is recorded, saved and rebuilt. Completed step numbers are kept in
 * a list, while step objects exist beside it until a load finds all four numbers recorded. The
 * first test builds tutorials straight from records; the others go through a launched game, count
 * "Save profile" log lines, and relaunch to see what was stored.
 */
#include "game/profile/Tutorial.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/profile/records/Tutorial.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

// Flattens the step objects into flags in their own order, so one comparison covers both their
// number and their state.
std::vector<bool> StepsComplete(const Core::Profile::Tutorial& tutorial) {
    std::vector<bool> complete;
    for (const auto& step : tutorial.Steps()) complete.push_back(step->IsComplete());
    return complete;
}

TEST(Tutorial, IsRebuiltFromTheSavedSteps) {
    struct Case {
        const char* name;
        std::optional<std::vector<int>> saved;
        std::vector<int> completed;
        bool isComplete;
        std::vector<bool> steps;  // Hell, Judgement, Heaven, Wanted
    } cases[] = {
        {"all four", std::vector<int>{3, 1, 0, 2}, {3, 1, 0, 2}, true, {}},
        {"repeated", std::vector<int>{2, 2}, {2}, false, {false, false, true, false}},
        {"none", std::vector<int>{}, {}, false, {false, false, false, false}},
        {"unknown number", std::vector<int>{7}, {7}, false, {false, false, false, false}},
        {"no record", std::nullopt, {}, false, {false, false, false, false}},
    };
    engine::World world;
    // The saved list keeps its order but loses repeats, so {2, 2} becomes {2}. An unknown 7 stays
    // in the list and completes no step. With all four saved, no step objects are built.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Dto::Profile::Tutorial record{c.saved.value_or(std::vector<int>{})};
        // A null pointer stands for a profile that has no tutorial record, which gives the same
        // result as an empty list.
        Core::Profile::Tutorial tutorial(c.saved ? &record : nullptr);
        EXPECT_EQ(tutorial.Completed(), c.completed);
        EXPECT_EQ(tutorial.IsComplete(), c.isComplete);
        EXPECT_EQ(StepsComplete(tutorial), c.steps);
        tutorial.Initialize();
        // In the "all four" case there are no step objects to ask, yet every type must still
        // answer as complete.
        for (int type = 0; type < 4; ++type)
            EXPECT_EQ(tutorial.IsStepComplete(static_cast<TutorialStepsType>(type)),
                      c.isComplete || std::find(c.completed.begin(), c.completed.end(), type) != c.completed.end());
    }
}

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() { game.Launch(); }
    Core::Profile::Tutorial& Tutorial() { return game.Player().Tutorial; }
    // Relaunches first, so the list comes from the stored profile and not from the tutorial that
    // was in memory before.
    std::vector<int> SavedTypes() {
        game.Launch();
        return Tutorial().Completed();
    }

    ProfileTest::Launcher game;
};

TEST_F(TutorialTest, RecordsEachCompletedStepOnceAndSaves) {
    engine::LogCapture log;
    Tutorial().CompleteStep(TutorialStepsType::Judgement);
    Tutorial().CompleteStep(TutorialStepsType::Judgement);  // already recorded: nothing
    Tutorial().CompleteStep(TutorialStepsType::Hell);
    EXPECT_EQ(log.Count("Save profile"), 2);
    EXPECT_EQ(log.Count("Complete tutorial step Judgement"), 1);
    EXPECT_FALSE(Tutorial().IsStepComplete(TutorialStepsType::Wanted));
    EXPECT_FALSE(Tutorial().IsComplete());

    Tutorial().CompleteStep(TutorialStepsType::Wanted);
    Tutorial().CompleteStep(TutorialStepsType::Heaven);
    EXPECT_TRUE(Tutorial().IsComplete());
    EXPECT_EQ(Tutorial().Steps().size(), 4u);  // kept, all complete, until the next load
    // The list follows the order of completion, Judgement, Hell, Wanted, Heaven, rather than the
    // numeric order of the types.
    EXPECT_EQ(SavedTypes(), (std::vector<int>{1, 0, 3, 2}));
    EXPECT_TRUE(Tutorial().Steps().empty());
}

TEST_F(TutorialTest, ForceCompleteSavesOncePerStepAndOnceMore) {
    engine::LogCapture log;
    Tutorial().ForceComplete();
    // Four steps save once each and a final save follows, giving 5.
    EXPECT_EQ(log.Count("Save profile"), 5);
    EXPECT_EQ(Tutorial().Completed(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Tutorial().IsStepReady(TutorialStepsType::Hell));
}

TEST_F(TutorialTest, AProfileWithoutATutorialRecordStartsANewOneInTheSameRun) {
    Dto::Profile::Player saved = Dto::Profile::Player::Convert(game.Player());
    // Removing the record from an otherwise full profile checks that loading creates the four
    // steps at once and that they can be completed without a relaunch.
    saved.Tutorial.reset();
    Core::Profile::Player loaded(saved);
    EXPECT_EQ(loaded.Tutorial.Steps().size(), 4u);
    loaded.Tutorial.CompleteStep(TutorialStepsType::Heaven);
    EXPECT_EQ(loaded.Tutorial.Completed(), std::vector<int>{2});
}

}  // namespace
