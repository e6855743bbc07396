/*
 * Tests how a player's stage progress chooses the next destination, generates extra stages and
 * survives a rebuild from a saved record. The fixture launches a game with ten authored stages and
 * routes navigation into a recorder, so a test prepares the progress, calls a continuation and
 * compares the recorded strings. Rebinding tests convert the live progress to a record, swap the
 * usual stage preset in the shared tables and then construct a second Progress from that record.
 * The swap has to come first, because construction matches the record against the preset in force
 * at that moment.
 */
#include "game/profile/Progress.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/records/Progress.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/RecordingNavigator.h"

namespace {

using Core::Profile::Progress;
using Core::Profile::Stage;

class ProgressTest : public ::testing::Test {
protected:
    // The ten stages are named A0 to A9 and numbered 0 to 9. The expected strings below depend on
    // that layout, with a bonus level last in a stage.
    ProgressTest() {
        launcher.Launch(ProfileTest::MakeStageData(1, 10));
        Progress::SetNavigator(&navigator);
    }
    // The navigator is set through a static function, so the pointer would outlive this fixture.
    // The destructor body runs before the members are destroyed, which clears the pointer while
    // the recorder still exists.
    ~ProgressTest() override { Progress::SetNavigator(nullptr); }

    // Fetched through the launcher on each call, so a test that launches again reads the
    // relaunched player and not a reference taken earlier.
    Progress& Current() { return launcher.Player().Progress; }
    // A preset applied here is what a Progress constructed afterwards binds to, so stages can be
    // swapped without another launch.
    StageData& Tables() { return Manager<ProviderManager>::Instance()->Data().StageData(); }
    // Joins names and numbers in list order, as in "A0:0 A1:1", so one string comparison covers
    // the names, order, numbering and count of the stages.
    static std::string Names(const Progress& progress) {
        std::string names;
        for (const auto& stage : progress.Stages)
            names += (names.empty() ? "" : " ") + stage->Static->Name() + ":" + std::to_string(stage->Number);
        return names;
    }

    ProfileTest::Launcher launcher;
    // Keeps one string per navigation in call order, such as "level A0/Level_A0_1", "roadmap A0"
    // or "scene Home".
    engine::RecordingNavigator navigator;
};

struct Continuation {
    const char* Name;
    // Null means the row starts from the untouched profile of a new player.
    std::function<void(Progress&)> Arrange;
    std::function<void(Progress&)> Act;
    // Compared with the whole call list, so an additional navigation fails the row just as a wrong
    // one does.
    const char* Expected;
};

class ProgressContinuationTest : public ProgressTest, public ::testing::WithParamInterface<Continuation> {};

TEST_P(ProgressContinuationTest, SendsThePlayerWhereTheProgressSays) {
    // Calling an empty std::function throws std::bad_function_call, hence the check for rows
    // without a preparation.
    if (GetParam().Arrange) GetParam().Arrange(Current());
    GetParam().Act(Current());
    EXPECT_EQ(navigator.Calls, (std::vector<std::string>{GetParam().Expected}));
}

// Leaves the completed stage unseen, which is what makes the OrHome continuation open the road map
// instead of going home.
void CompleteStage0(Progress& progress) { progress.Stages[0]->Complete(); }
// The worm outranks the road map: the same completed stage without it leads to "roadmap A0", with
// it to "scene Judgement".
void CompleteStage0WithWorm(Progress& progress) {
    CompleteStage0(progress);
    progress.Stages[0]->AddWorm(WormColorType::Purple, 1);
}
// The seen flag alone separates this start from CompleteStage0. It sends the OrHome continuation
// home, while the variant without Home still opens the road map.
void CompleteStage0Seen(Progress& progress) {
    CompleteStage0(progress);
    progress.Stages[0]->SetSeenCompleted();
}

// Several rows share a start and differ in the call, so they pin down the differences between
// continuations. With stage 0 completed and a worm freed, both road map variants go to the
// judgement, but StartCurrentIfUnDoneOrStartNext ignores the worm and starts A1. With the first
// level of A2 won, Restart gives Level_A2_1 and RestartOrContinue gives Level_A2_2. After the last
// level of A4 the search goes back to the first uncompleted stage, which is A1 and not A5.
INSTANTIATE_TEST_SUITE_P(
    Branches, ProgressContinuationTest,
    ::testing::Values(
        Continuation{"NewPlayerStartsTheFirstLevel", nullptr,
                     [](Progress& p) { p.StartCurrentIfUnDoneOrShowRoadMapOrHome(); }, "level A0/Level_A0_1"},
        Continuation{"ContinuesAtTheFirstUncompletedLevel",
                     [](Progress& p) {
                         // Indexes count from 0 and scene names from 1, so completing indexes 0
                         // and 1 leaves Level_A0_3 as the first uncompleted level.
                         p.Stages[0]->Levels[0]->Complete();
                         p.Stages[0]->Levels[1]->Complete();
                     },
                     [](Progress& p) { p.StartCurrentIfUnDoneOrShowRoadMapOrHome(); }, "level A0/Level_A0_3"},
        Continuation{"FreedWormsGoToTheJudgement", CompleteStage0WithWorm,
                     [](Progress& p) { p.StartCurrentIfUnDoneOrShowRoadMapOrHome(); }, "scene Judgement"},
        Continuation{"AnUnseenCompletedStageShowsTheRoadMap", CompleteStage0,
                     [](Progress& p) { p.StartCurrentIfUnDoneOrShowRoadMapOrHome(); }, "roadmap A0"},
        Continuation{"ASeenCompletedStageGoesHome", CompleteStage0Seen,
                     [](Progress& p) { p.StartCurrentIfUnDoneOrShowRoadMapOrHome(); }, "scene Home"},
        Continuation{"ARequiredRoadMapReopens",
                     [](Progress& p) {
                         CompleteStage0Seen(p);
                         // Overrides the seen flag: the same state without this preference ends at
                         // "scene Home" in the row above.
                         PrefsHelper::Save(PrefsType::RoadMapRequire, true);
                     },
                     [](Progress& p) { p.StartCurrentIfUnDoneOrShowRoadMapOrHome(); }, "roadmap A0"},
        Continuation{"PlayButtonsAlwaysShowTheRoadMap", CompleteStage0Seen,
                     [](Progress& p) { p.StartCurrentIfUnDoneOrShowRoadMap(); }, "roadmap A0"},
        Continuation{"PlayButtonsStillJudgeFreedWorms", CompleteStage0WithWorm,
                     [](Progress& p) { p.StartCurrentIfUnDoneOrShowRoadMap(); }, "scene Judgement"},
        Continuation{"WithoutRoadMapTheNextStageStarts", CompleteStage0WithWorm,
                     [](Progress& p) { p.StartCurrentIfUnDoneOrStartNext(); }, "level A1/Level_A1_1"},
        Continuation{"NextLevelOfTheStage", nullptr,
                     [](Progress& p) { p.StartNextLevelOrStage(p.Stages[3], p.Stages[3]->Levels[1].get()); },
                     "level A3/Level_A3_3"},
        Continuation{"AfterTheLastLevelTheFirstUncompletedStage", CompleteStage0,
                     [](Progress& p) { p.StartNextLevelOrStage(p.Stages[4], p.Stages[4]->Levels[4].get()); },
                     "level A1/Level_A1_1"},
        Continuation{"NoStageAfterTheLastCompletedOneRestartsTheGame", [](Progress& p) { p.Stages[9]->Complete(); },
                     [](Progress& p) { p.StartNextStage(); }, "scene Initialize"},
        Continuation{"RestartTakesTheFirstLevel", [](Progress& p) { p.Stages[2]->Levels[0]->Complete(); },
                     [](Progress& p) { p.Restart(p.Stages[2]); }, "level A2/Level_A2_1"},
        Continuation{"ContinueTakesTheFirstUncompletedLevel", [](Progress& p) { p.Stages[2]->Levels[0]->Complete(); },
                     [](Progress& p) { p.RestartOrContinue(p.Stages[2]); }, "level A2/Level_A2_2"},
        Continuation{"ReplayTheLastCompletedStage", [](Progress& p) { p.Stages[5]->Complete(); },
                     [](Progress& p) { p.RestartLastCompleted(); }, "level A5/Level_A5_1"},
        Continuation{"NewYearStage", nullptr, [](Progress& p) { p.PlayNewYear(0); }, "level N0/Level_N0_1"}),
    engine::CaseName());

// A level left before its win changes nothing in the profile, so the stage continues at its first
// uncompleted level, after a relaunch too (the current stage and level are not saved); a bonus
// level is no exception and takes nothing over: only its win completes the stage.
struct BonusRow : engine::NamedCase {
    int CompletedBefore;  // levels of stage A0 won before the bonus started
    bool BonusWon;
    const char* Expected;
};

class ProgressBonusContinuationTest : public ProgressTest, public ::testing::WithParamInterface<BonusRow> {};

TEST_P(ProgressBonusContinuationTest, TheStageContinuesAtItsFirstUncompletedLevelAfterARelaunch) {
    {
        // The inner block ends the life of this reference and of the shared pointers below before
        // the second launch, so nothing from the first player is used after it.
        Progress& progress = Current();
        const std::shared_ptr<Stage> stage = progress.Stages[0];
        // Wins are taken from index 0 upwards, so the count is also the index of the first
        // uncompleted level: 2 wins leave Level_A0_3, 4 wins leave the bonus.
        for (int i = 0; i < GetParam().CompletedBefore; ++i)
            progress.CompleteCurrentLevel(stage->Levels[static_cast<size_t>(i)].get(), true);
        const std::shared_ptr<Core::Profile::Level> bonus = stage->Levels.back();
        // The rows only make sense if the last level is the bonus one, so the test stops here
        // otherwise.
        ASSERT_EQ(bonus->Static->LevelType(), LevelType::Bonus);
        // Starting a level must not complete the levels before it in the same stage. The row with
        // 2 wins shows this, as it still continues at Level_A0_3.
        progress.StartLevel(stage, bonus);
        progress.CompleteCurrentLevel(bonus.get(), GetParam().BonusWon);  // the win, or the home exit
        // Writes the wins out before the relaunch below reads the profile back.
        launcher.Controller().Save();
    }
    launcher.Launch(ProfileTest::MakeStageData(1, 10));
    // Without a current stage the continuation has to find its level from the completed flags
    // alone.
    EXPECT_EQ(Current().CurrentS, nullptr);
    Current().StartCurrentIfUnDoneOrStartNext();
    // A single entry for the whole test: neither StartLevel nor the relaunch may navigate, only
    // the continuation.
    EXPECT_EQ(navigator.Calls, (std::vector<std::string>{GetParam().Expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProgressBonusContinuationTest,
    ::testing::Values(BonusRow{{"ABonusLeftIsPlayedAgain"}, 4, false, "level A0/Level_A0_Bonus"},
                      BonusRow{{"AWonBonusEndsTheStage"}, 4, true, "level A1/Level_A1_1"},
                      BonusRow{{"ABonusOpenedEarlyLeavesTheStageWhereItWas"}, 2, false, "level A0/Level_A0_3"}),
    engine::CaseName());

// With no uncompleted stage left, the continuation appends one before starting it, so 10 stages
// become 11. The new stage has number 10, its index, while its name counts from 1 and reads
// "Stage11".
TEST_F(ProgressTest, EveryStageDoneGeneratesOneAndStartsIt) {
    for (const auto& stage : Current().Stages) stage->Complete(true);
    Current().StartCurrentIfUnDoneOrStartNext();
    ASSERT_EQ(Current().Stages.size(), 11u);
    const Stage& generated = *Current().Stages.back();
    EXPECT_TRUE(generated.IsFake);
    EXPECT_EQ(generated.Number, 10);
    EXPECT_EQ(generated.Static->Name(), "Stage11");
    ASSERT_EQ(navigator.Calls.size(), 1u);
    // The levels of a generated stage are drawn, so the scene name is read from the stage instead
    // of being written out.
    EXPECT_EQ(navigator.Calls[0], "level Stage11/" + generated.Levels[0]->Static->SceneName());
}

// The counts cover all three calls together, so each message has to appear once in total. Null
// arguments and an empty stage list must end in a log line, not in a navigation.
TEST_F(ProgressTest, ContinuationsWithoutStagesOnlyLog) {
    Current().Stages.clear();
    engine::LogCapture log;
    Current().StartCurrentIfUnDoneOrShowRoadMapOrHome();
    Current().PlayNewYear(5);
    Current().StartNextLevelOrStage(nullptr, nullptr);
    EXPECT_TRUE(navigator.Calls.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No stages exist"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Start Current Stage or lvl is null, try set last"), 1);
}

TEST_F(ProgressTest, StartingALevelCompletesTheStagesBelowAndCompletingLevelsCompletesTheStage) {
    Progress& progress = Current();
    const std::shared_ptr<Stage> stage = progress.Stages[7];
    // Put there so that the start below has worms to clear.
    stage->AddWorm(WormColorType::Purple, 2);
    // Starting stage 7 completes stages 0 to 6, which is why the last completed number becomes 6.
    progress.StartLevel(stage, stage->Levels[0]);
    EXPECT_EQ(progress.CurrentS, stage);
    EXPECT_TRUE(stage->Worms.empty());
    EXPECT_EQ(progress.LastCompletedStageNumber(), 6);

    // A level that was not won changes nothing, not even its own flag.
    progress.CompleteCurrentLevel(stage->Levels[3].get(), false);
    EXPECT_FALSE(stage->Levels[3]->IsCompleted);
    // Winning index 3 also completes the indexes before it. The stage stays uncompleted because
    // index 4, its last level, is still to be won.
    progress.CompleteCurrentLevel(stage->Levels[3].get(), true);
    EXPECT_TRUE(stage->Levels[0]->IsCompleted && stage->Levels[2]->IsCompleted);
    EXPECT_FALSE(stage->IsCompleted);
    progress.CompleteCurrentLevel(stage->Levels[4].get(), true);
    EXPECT_TRUE(stage->IsCompleted);
    EXPECT_EQ(progress.LastCompletedStageNumber(), 7);
}

TEST_F(ProgressTest, KeepsFourUncompletedStagesAhead) {
    for (const auto& stage : Current().Stages) stage->Complete(true);
    // With numbers 0 to 9 completed, asking for the stage after 9 adds 10 to 13 and returns number
    // 10. The second call finds those four uncompleted and adds none.
    EXPECT_EQ(Current().GetNextStage(9)->Number, 10);
    EXPECT_EQ(Current().Stages.size(), 14u);
    EXPECT_EQ(Current().GetNextStage(9)->Number, 10);  // four ahead already
    EXPECT_EQ(Current().Stages.size(), 14u);
}

/// A stage of `usual` usual and `bonus` bonus levels.
std::shared_ptr<Data::Stage> MixedStage(int usual, int bonus) {
    // The leading letter of a scene name gives away the kind of level, which lets the drawing test
    // read a stage as a string such as "UUUUB".
    std::vector<std::shared_ptr<Data::Level>> levels;
    for (int i = 0; i < usual; ++i)
        levels.push_back(std::make_shared<Data::Level>("U" + std::to_string(i), LevelType::Usual));
    for (int i = 0; i < bonus; ++i)
        levels.push_back(std::make_shared<Data::Level>("B" + std::to_string(i), LevelType::Bonus));
    return std::make_shared<Data::Stage>("Mixed", std::move(levels));
}

TEST_F(ProgressTest, GeneratedStagesDrawFourUsualLevelsThenABonusOne) {
    // A generated stage has five levels. Ten usual and no bonus levels give "UUUUU", as a usual
    // one takes the bonus place; two usual and five bonus give "UUBBB", as bonus levels fill the
    // missing usual places.
    const struct {
        int Usual, Bonus;
        const char* Kinds;
    } cases[] = {{10, 0, "UUUUU"}, {2, 5, "UUBBB"}, {4, 1, "UUUUB"}};
    for (const auto& c : cases) {
        // The mixed stage becomes the only one in the preset, so its levels are the whole supply
        // for the draw.
        Tables().ApplyUsualStagePreset(ProfileTest::MakePreset("Mixed", {MixedStage(c.Usual, c.Bonus)}));
        std::string kinds;
        for (const auto& level : Current().CreateFakeStage()->Levels) kinds += level->Static->SceneName()[0];
        EXPECT_EQ(kinds, c.Kinds) << c.Usual << " usual, " << c.Bonus << " bonus";
    }
    // Three usual and one bonus level make four, one short of the five needed. The draw has to
    // throw and leave the stage list as long as it was.
    Tables().ApplyUsualStagePreset(ProfileTest::MakePreset("Mixed", {MixedStage(3, 1)}));
    const size_t before = Current().Stages.size();
    EXPECT_THROW(Current().CreateFakeStage(), std::runtime_error);
    EXPECT_EQ(Current().Stages.size(), before);
}

/// A saved progress of the ten "A" stages (A3 completed) and two generated stages drawn from A0.
Dto::Profile::Progress SavedWithTwoGenerated(const Progress& progress) {
    // Conversion gives a separate record, so the edits below do not touch the live progress. The
    // completed A3 serves as a marker that can be followed through a rebinding.
    Dto::Profile::Progress record = Dto::Profile::Progress::Convert(progress);
    (*record.Stages)[3].IsCompleted = true;
    for (const char* name : {"Stage11", "Stage12"}) {
        Dto::Profile::Stage generated = (*record.Stages)[0];
        generated.Name = name;
        // Tells a generated record from an authored one; the name alone does not decide it.
        generated.IsFake = true;
        record.Stages->push_back(generated);
    }
    return record;
}

struct Rebinding {
    const char* Name;
    /// The positions of the original stages in the new preset; -1 adds a new stage.
    std::vector<int> Preset;
    const char* Expected;
    // Lines that must occur in the log. An empty list demands nothing, so it does not prove that
    // the log stayed silent.
    std::vector<const char*> Logged;
};

class ProgressRebindingTest : public ProgressTest, public ::testing::WithParamInterface<Rebinding> {};

TEST_P(ProgressRebindingTest, SavedStagesFollowThePresetByName) {
    const Dto::Profile::Progress record = SavedWithTwoGenerated(Current());
    // Taken before the preset is replaced, since the positions in a row refer to the original
    // order.
    const auto original = Tables().StageUsualPreset()->Stages();
    std::vector<std::shared_ptr<Data::Stage>> stages;
    int added = 0;
    for (int position : GetParam().Preset)
        stages.push_back(position >= 0 ? original[static_cast<size_t>(position)]
                                       : ProfileTest::MakeStage("X" + std::to_string(++added)));
    Tables().ApplyUsualStagePreset(ProfileTest::MakePreset("Changed", std::move(stages)));
    // Opened right before the construction, so the lines found come from the rebinding.
    engine::LogCapture log;
    const Progress rebound(&record);
    EXPECT_EQ(Names(rebound), GetParam().Expected);
    for (const char* line : GetParam().Logged) EXPECT_TRUE(log.Contains(line)) << line;
    for (const auto& stage : rebound.Stages) {
        // Completion has to follow the name and not the position: in the "Reordered" row A3 sits
        // at number 6 and is still completed.
        if (stage->Static->Name() == "A3") {
            EXPECT_TRUE(stage->IsCompleted);
        }
    }
}

// Generated stages come after the authored ones and are named by number plus one. "Grown" has
// twelve authored stages, so neither generated stage remains. "Shrunk" has eight, so the two
// generated ones appear as Stage9:8 and Stage10:9, while the records of A8 and A9, which are not
// generated, are logged and dropped.
INSTANTIATE_TEST_SUITE_P(
    Presets, ProgressRebindingTest,
    ::testing::Values(Rebinding{"Same",
                                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                "A0:0 A1:1 A2:2 A3:3 A4:4 A5:5 A6:6 A7:7 A8:8 A9:9 Stage11:10 Stage12:11",
                                {}},
                      Rebinding{"Grown",
                                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1},
                                "A0:0 A1:1 A2:2 A3:3 A4:4 A5:5 A6:6 A7:7 A8:8 A9:9 X1:10 X2:11",
                                {}},
                      Rebinding{"Shrunk",
                                {0, 1, 2, 3, 4, 5, 6, 7},
                                "A0:0 A1:1 A2:2 A3:3 A4:4 A5:5 A6:6 A7:7 Stage9:8 Stage10:9",
                                {"No fake A8", "No fake A9"}},
                      Rebinding{"Reordered",
                                {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                                "A9:0 A8:1 A7:2 A6:3 A5:4 A4:5 A3:6 A2:7 A1:8 A0:9 Stage11:10 Stage12:11",
                                {}}),
    engine::CaseName());

TEST_F(ProgressTest, AMissingOrDamagedRecordGivesAFreshProgress) {
    const Progress missing(nullptr);
    EXPECT_EQ(missing.Stages.size(), 10u);
    EXPECT_TRUE(missing.Stages[0]->IsOpen);

    Dto::Profile::Progress damaged = Dto::Profile::Progress::Convert(Current());
    (*damaged.Stages)[3].IsCompleted = true;
    // One absent list damages the whole record, although the stage list with its completed A3 is
    // intact. The result must be a fresh progress and not a half-read one, so that completion has
    // to be gone.
    damaged.Daily.reset();
    engine::LogCapture log;
    const Progress fresh(&damaged);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error on progress : "), 1);
    EXPECT_EQ(fresh.Stages.size(), 10u);
    EXPECT_FALSE(fresh.Stages[3]->IsCompleted);
}

TEST_F(ProgressTest, TheUsualStageNumberedZeroIsOpenBoughtAndSeenAfterARebinding) {
    Dto::Profile::Progress record = Dto::Profile::Progress::Convert(Current());
    // Clears the flags in all three lists, so a flag found set after the construction can only
    // come from the rebinding.
    for (auto* list : {&*record.Stages, &*record.Daily, &*record.NewYear})
        for (Dto::Profile::Stage& stage : *list) stage.IsOpen = stage.IsBrought = stage.IsSeenOpen = false;
    const auto original = Tables().StageUsualPreset()->Stages();
    const struct {
        const char* Case;
        std::vector<std::shared_ptr<Data::Stage>> Preset;
        const char* First;
    } cases[] = {
        {"saved closed", original, "A0"},
        {"another saved stage moved first", {original[3], original[0]}, "A3"},
        {"a new stage first", {ProfileTest::MakeStage("X1"), original[0]}, "X1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Tables().ApplyUsualStagePreset(ProfileTest::MakePreset("Changed", c.Preset));
        // Read before the construction, because a stage opened by way of a purchase would change
        // the balance there.
        const long long gold = launcher.Player().Wallet.Get(WalletCurrencyType::Gold);
        const Progress rebound(&record);
        const Stage& first = *rebound.Stages[0];
        EXPECT_EQ(first.Static->Name(), c.First);
        EXPECT_EQ(first.Number, 0);
        EXPECT_TRUE(first.IsOpen && first.IsBrought && first.IsSeenOpen);
        // In the second and third case this is A0, now at number 1. It stays closed, which shows
        // that the gift goes to the number and not to the name.
        EXPECT_FALSE(rebound.Stages[1]->IsOpen || rebound.Stages[1]->IsBrought || rebound.Stages[1]->IsSeenOpen);
        EXPECT_EQ(launcher.Player().Wallet.Get(WalletCurrencyType::Gold), gold);  // given, not sold
        // Daily and New Year stages also read number 0, but are not numbered: they stay closed.
        for (const auto* list : {&rebound.Daily, &rebound.NewYear})
            for (const auto& stage : *list) EXPECT_FALSE(stage->IsOpen || stage->IsBrought || stage->IsSeenOpen);
    }
}

TEST_F(ProgressTest, AnAuthoredStageNamedLikeAGeneratedRecordStartsAfresh) {
    Dto::Profile::Progress record = SavedWithTwoGenerated(Current());
    (*record.Stages)[10].IsCompleted = true;  // the generated "Stage11"
    auto stages = Tables().StageUsualPreset()->Stages();
    stages.push_back(ProfileTest::MakeStage("Stage11"));
    Tables().ApplyUsualStagePreset(ProfileTest::MakePreset("Grown", std::move(stages)));
    const Progress rebound(&record);
    // Eleven authored stages and one generated stage after them.
    ASSERT_EQ(rebound.Stages.size(), 12u);
    // Index 10 is the authored "Stage11". Sharing a name with a completed generated record must
    // not hand it that record's state.
    EXPECT_FALSE(rebound.Stages[10]->IsFake);
    EXPECT_FALSE(rebound.Stages[10]->IsCompleted);
}

}  // namespace
