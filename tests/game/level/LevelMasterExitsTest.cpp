/*
 * Plays levels through a LevelMaster and checks the ways out of them: a win, a skip, going home, a
 * restart, and what follows the end of usual, daily, event and bonus levels. Started brings a
 * level of the first stage to its initialized state; a test then completes or leaves it and runs
 * time forward past the delays. Results are read from the journal of events with their game times,
 * from the calls the navigator collected, and from the active scene.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/level/Goal.h"
#include "game/level/LevelMaster.h"
#include "game/level/WindowLevelCompleted.h"
#include "game/level/display/GameSceneUi.h"
#include "game/meta/newyear/WindowNewYearEventReward.h"
#include "game/ui/windows/WindowRateUs.h"
#include "game/ui/windows/WindowReward.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/StubLevel.h"

namespace {

using Core::Profile::Stage;
using LevelTest::LevelFixture;

class LevelMasterExitsTest : public LevelFixture {
protected:
    LevelMasterExitsTest() {
        StartGame();
        Core::Profile::Progress::SetNavigator(&navigator);
    }
    /// The level of the first stage at `level`, played to its start event.
    LevelMaster& Started(size_t level, const std::string& scene = "Level_1_2") {
        // The index counts from zero: 1 is Level_1_2, and the level after it is Level_1_3. The
        // scene is given separately, so a stub scene can be played as a level of the usual stage.
        const std::shared_ptr<Stage> stage = Progress().Stages[0];
        LevelMaster& played = Play(scene, stage, stage->Levels[level]);
        EXPECT_TRUE(RunUntil([&] { return played.IsInitialized(); }));
        return played;
    }
    /// Wins through a skip video, the stand-in completing it at once.
    void Skip(LevelMaster& level) {
        level.ClickSkip();
        RunFrames(3);
    }
};

class LevelMasterDebugKeyTest : public LevelMasterExitsTest, public ::testing::WithParamInterface<bool> {};

// The completion key wins the level only with the debug flag; without it the key is no key.
TEST_P(LevelMasterDebugKeyTest, SpaceWinsTheLevelOnlyUnderTheDebugFlag) {
    GameMasterManager::IsDebug = GetParam();
    LevelMaster& level = Started(1);
    engine::InputSystem::Current().Feed(engine::InputEvent::KeyDown(engine::KeyCode::Space));
    RunFrames(2);
    EXPECT_EQ(level.IsLevelCompleted(), GetParam());
    RunFor(4);
    EXPECT_EQ(journal->Count("Complete(win)"), GetParam() ? 1 : 0);
    EXPECT_EQ(Progress().Stages[0]->Levels[1]->IsCompleted, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Flags, LevelMasterDebugKeyTest, ::testing::Bool(),
                         [](const auto& tested) { return tested.param ? "Debug" : "Release"; });

// GoalFirst picks which pair of requests the level gets: a completed goal and then a skip, or a
// skip and then the completion key.
struct Twice : engine::NamedCase {
    bool GoalFirst;
};

class LevelMasterTwiceTest : public LevelMasterExitsTest, public ::testing::WithParamInterface<Twice> {};

TEST_P(LevelMasterTwiceTest, ALevelEndsOnceWhateverAsksAfterwards) {
    GameMasterManager::IsDebug = true;  // the completion key answers only then
    LevelMaster& level = Started(1);
    auto goal = std::make_shared<Goal>();
    level.SetGoal(goal);
    level.SetGoal(goal);
    if (GetParam().GoalFirst) {
        goal->Complete();
        level.SetCompleteGoal(goal);
        Skip(level);
    } else {
        Skip(level);
        engine::InputSystem::Current().Feed(engine::InputEvent::KeyDown(engine::KeyCode::Space));
        RunFrames(2);
    }
    RunFor(4);
    // Whichever pair was asked for, the events and the call for the next level appear once, so the
    // later request neither repeats the ending nor loads again.
    EXPECT_EQ(journal->Count("TryCompleteLevel"), 1);
    EXPECT_EQ(journal->Count("Complete(win)"), 1);
    EXPECT_EQ(journal->Count("End(win)"), 1);
    EXPECT_TRUE(Progress().Stages[0]->Levels[1]->IsCompleted);
    EXPECT_EQ(navigator.Calls, std::vector<std::string>{"level Stage_1/Level_1_3"});
}

INSTANTIATE_TEST_SUITE_P(Orders, LevelMasterTwiceTest,
                         ::testing::Values(Twice{{"GoalThenSkip"}, true}, Twice{{"SkipThenKey"}, false}),
                         engine::CaseName());

TEST_F(LevelMasterExitsTest, AGoalLeftOpenKeepsTheLevelGoing) {
    engine::MountStubLevel("Level_2_2");
    LevelMaster& level = Started(1, "Level_2_2");  // a level of no goals of its own
    auto done = std::make_shared<Goal>(), open = std::make_shared<Goal>();
    level.SetGoal(done);
    level.SetGoal(open);
    done->Complete();
    level.SetCompleteGoal(done);
    RunFor(1);
    EXPECT_FALSE(level.IsLevelCompleted());
    // SetCompleteGoal prompts the master to look over all its goals. At the first call this one
    // was unfinished; now both are complete and the level completes within the call, with no frame
    // run.
    open->Complete();
    level.SetCompleteGoal(done);  // the argument is not consulted
    EXPECT_TRUE(level.IsLevelCompleted());
}

TEST_F(LevelMasterExitsTest, TheCompletionKeyNeedsTheDebugFlag) {
    LevelMaster& level = Started(1);
    engine::InputSystem::Current().Feed(engine::InputEvent::KeyDown(engine::KeyCode::Space));
    RunFrames(3);
    EXPECT_FALSE(level.IsLevelCompleted());
}

TEST_F(LevelMasterExitsTest, HomeDuringPlayIsALossThatLoadsHomeHalfASecondLater) {
    LevelMaster& level = Started(1);
    const float asked = engine::Time::RealtimeSinceStartup();
    level.Home();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Home"; }, 5));
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - asked, 0.5f, 0.1f);
    // Names gives the whole list of matching entries, so this also rules out a Complete(win)
    // beside the loss.
    EXPECT_EQ(journal->Names("Complete("), std::vector<std::string>{"Complete(loss)"});
    EXPECT_EQ(journal->Count("End(loss)"), 1);
    EXPECT_EQ(journal->Count("CompleteLevelDone"), 1);
    EXPECT_FALSE(Progress().Stages[0]->Levels[1]->IsCompleted);
    EXPECT_TRUE(navigator.Calls.empty());
}

TEST_F(LevelMasterExitsTest, HomeAfterTheCompletionLoadsHomeAtOnce) {
    LevelMaster& level = Started(1);
    level.CompleteLevel(nullptr, true, 0);
    RunFrames(2);
    level.Home();
    // Counted before a frame has run: the load starts within Home() itself, without the half
    // second of a level still in play. The win stands, and no second attempt at completion is
    // journalled.
    EXPECT_EQ(journal->Count("LoadSceneStart_Home"), 1);
    RunFrames(2);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(journal->Count("TryCompleteLevel"), 1);
    EXPECT_EQ(journal->Count("Complete(win)"), 1);
}

TEST_F(LevelMasterExitsTest, TheCompletionEventWaitsForTheDelayAndTheEndEventForTheExtraDelay) {
    LevelMaster& level = Started(1);
    // AddDelay(2) holds back the end event, the 1.0f below the completion event. With the attempt
    // at t, Complete(win) comes at t + 1 and End(win) at t + 1 + 4.5 = t + 5.5, inside the seven
    // seconds run.
    level.AddDelay(2);
    level.CompleteLevel(nullptr, true, 1.0f);
    RunFor(7);
    ASSERT_TRUE(journal->Find("Complete(win)") && journal->Find("End(win)"));
    const float completed = journal->Find("Complete(win)")->GameTime;
    const float ended = journal->Find("End(win)")->GameTime;
    const float tried = journal->Find("TryCompleteLevel")->GameTime;
    EXPECT_NEAR(completed - tried, 1.0f, 0.05f);
    // The extra delay, half a second, the sound's two frames and the usual level's two seconds.
    EXPECT_NEAR(ended - completed, 2.0f + 0.5f + 2.0f, 0.1f);
}

TEST_F(LevelMasterExitsTest, AUsualLevelLeadsOnToTheNextLevelBehindTheFade) {
    LevelMaster& level = Started(1);
    level.CompleteLevel(nullptr, true, 0);
    // With no delay asked for, the way out comes after 0.5 + 2 = 2.5 seconds: nothing has been
    // called for at 2.4, and the next level has been by 2.7.
    RunFor(2.4);
    EXPECT_TRUE(navigator.Calls.empty());
    RunFor(0.3);
    EXPECT_EQ(navigator.Calls, std::vector<std::string>{"level Stage_1/Level_1_3"});
    EXPECT_EQ(journal->Count("CompleteLevelDone"), 1);
}

TEST_F(LevelMasterExitsTest, ADailyLevelEndsWithBothEventsAndNoWayOutOfItsOwn) {
    // The stage is made up here and played in the usual scene, so the daily behaviour comes from
    // LevelType::Daily and not from the scene.
    auto daily = std::make_shared<Stage>(std::make_shared<Data::Stage>(
        "D0",
        std::vector<std::shared_ptr<Data::Level>>{std::make_shared<Data::Level>("Level_D0_1", LevelType::Daily, 3)}));
    LevelMaster& level = Play("Level_1_2", daily, daily->Levels[0]);
    ASSERT_TRUE(RunUntil([&] { return level.IsInitialized(); }));
    level.CompleteLevel(nullptr, true, 0);
    RunFor(4);
    EXPECT_EQ(journal->Count("Complete(win)"), 1);
    EXPECT_EQ(journal->Count("End(win)"), 1);
    EXPECT_TRUE(journal->Names("ShowWindow_").empty());
    EXPECT_TRUE(navigator.Calls.empty());
    EXPECT_EQ(ActiveScene(), "Level_1_2");
}

// Level is the index played within the two-level event stage, Prize whether a prize is waiting,
// and Leads either the navigator call expected or "Home" for the scene.
struct EventRow : engine::NamedCase {
    size_t Level;
    bool Prize;
    const char* Leads;
};

class LevelMasterEventTest : public LevelMasterExitsTest, public ::testing::WithParamInterface<EventRow> {};

TEST_P(LevelMasterEventTest, AnEventLevelLeadsOnThroughItsStageAndHome) {
    auto event = std::make_shared<Stage>(std::make_shared<Data::Stage>(
        "N0",
        std::vector<std::shared_ptr<Data::Level>>{std::make_shared<Data::Level>("Level_N0_1", LevelType::Event, 3),
                                                  std::make_shared<Data::Level>("Level_N0_2", LevelType::Event, 4)}));
    for (size_t i = 0; i < GetParam().Level; ++i) event->Levels[i]->Complete(true);
    Player().NewYearEvent.PrizeReadyToTake = GetParam().Prize;
    LevelMaster& level = Play("Level_1_2", event, event->Levels[GetParam().Level]);
    ASSERT_TRUE(RunUntil([&] { return level.IsInitialized(); }));
    level.CompleteLevel(nullptr, true, 0);
    event->Levels[GetParam().Level]->Complete(true);  // the profile's own completion covers usual stages only
    RunFor(4);
    if (GetParam().Prize) {
        // The prize's pop-up, then its reward window, hold the way home until they are closed.
        EXPECT_EQ(ActiveScene(), "Level_1_2");
        WindowNewYearEventReward* prize = Windows().Get<WindowNewYearEventReward>();
        ASSERT_NE(prize, nullptr);
        prize->OnClick();
        // The reward is looked up with no frame run, so OnClick must open it within the call. It
        // is then clicked until it is gone, whatever number of clicks that takes.
        WindowReward* reward = Windows().Get<WindowReward>();
        ASSERT_NE(reward, nullptr);
        while (Windows().IsOpen<WindowReward>()) reward->OnClickClose();
        RunFor(1);
    }
    const std::string leads = GetParam().Leads;
    if (leads == "Home") {
        EXPECT_EQ(ActiveScene(), "Home");
    } else {
        EXPECT_EQ(navigator.Calls, std::vector<std::string>{leads});
    }
    if (GetParam().Prize) {
        EXPECT_FALSE(Player().NewYearEvent.PrizeReadyToTake);
    }
}

// Index 0 has a successor, Level_N0_2; index 1 is the last of the two, so the way leads home, with
// or without a prize.
INSTANTIATE_TEST_SUITE_P(Rows, LevelMasterEventTest,
                         ::testing::Values(EventRow{{"NextLevel"}, 0, false, "level N0/Level_N0_2"},
                                           EventRow{{"LastLevel"}, 1, false, "Home"},
                                           EventRow{{"LastLevelWithAPrize"}, 1, true, "Home"}),
                         engine::CaseName());

/// The bonus level of the first stage, won, with the end windows' templates in place.
class LevelMasterBonusTest : public LevelMasterExitsTest {
protected:
    LevelMasterBonusTest() {
        LevelTest::MountWindow("WindowRateUs");
        LevelTest::MountWindow("WindowLevelCompleted");
    }
    void WinBonus() {
        // A test may win the bonus twice; clearing the journal keeps the windows of the first win
        // out of the second list.
        journal->Entries.clear();
        LevelMaster& level = Started(4, "Level_1_Bonus");
        level.CompleteLevel(nullptr, true, 0);
        RunFor(2);
    }
};

TEST_F(LevelMasterBonusTest, BelowTheRateUsStageTheLevelCompleteWindowLeadsToTheJudgement) {
    Remote().SetValue(GameSettingsData::GameRemoteSettings::ValuesTypes::RateUsStage, 3);
    WinBonus();
    EXPECT_EQ(journal->Names("ShowWindow_"), std::vector<std::string>{"ShowWindow_WindowLevelCompleted"});
    Windows().Get<WindowLevelCompleted>()->Close();
    RunFrames(2);
    EXPECT_EQ(ActiveScene(), "Judgement");
}

TEST_F(LevelMasterBonusTest, FromTheRateUsStageTheRatingComesFirstOncePerInstallation) {
    Remote().SetValue(GameSettingsData::GameRemoteSettings::ValuesTypes::RateUsStage, 1);
    WinBonus();
    EXPECT_EQ(journal->Names("ShowWindow_"), std::vector<std::string>{"ShowWindow_WindowRateUs"});
    Windows().Get<WindowRateUs>()->Close();
    // Closing the rating stores this flag and opens the next window within the same call. The flag
    // outlasts the level, so the second win below goes straight to the completion window.
    EXPECT_TRUE(PrefsHelper::LoadDefault(PrefsType::RateUs, false));
    EXPECT_EQ(journal->Names("ShowWindow_"),
              (std::vector<std::string>{"ShowWindow_WindowRateUs", "ShowWindow_WindowLevelCompleted"}));
    WinBonus();
    EXPECT_EQ(journal->Names("ShowWindow_"), std::vector<std::string>{"ShowWindow_WindowLevelCompleted"});
}

TEST_F(LevelMasterExitsTest, WithoutItsWindowTheBonusLevelGoesStraightToTheJudgement) {
    Remote().SetValue(GameSettingsData::GameRemoteSettings::ValuesTypes::RateUsStage, 3);
    // A template that cannot make the window.
    engine::Assets::Mount("Worm/Prefabs/Windows/WindowLevelCompletedPrefab",
                          R"({"objects": [{"id": 1, "name": "Empty", "layer": 5, "components": []}]})");
    LevelMaster& level = Started(4, "Level_1_Bonus");
    // The capture starts after the level has, so it holds the errors of the way out. The missing
    // window is reported once and does not keep the judgement from loading.
    engine::LogCapture log;
    level.CompleteLevel(nullptr, true, 0);
    RunFor(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Window WindowLevelCompleted not shown"), 1);
    EXPECT_EQ(ActiveScene(), "Judgement");
}

TEST_F(LevelMasterExitsTest, ToJudgmentFallsBackToHome) {
    std::string list = engine::Assets::ReadText("Scenes/scenes").value();
    const std::string judgement = R"(  {"name": "Judgement", "path": "Scenes/Judgement"},)"
                                  "\n";
    // The text must match the list to the letter, spaces and line end included: if find fails it
    // gives npos, and erase then throws std::out_of_range.
    list.erase(list.find(judgement), judgement.size());
    engine::Assets::Mount("Scenes/scenes", list);
    engine::Scenes::ReloadList();
    LevelMaster& level = Started(1);
    // Takes away the fade as well, so both fallbacks are met in one call: without a display the
    // fade is passed over with a non-fatal error, and without the scene Home is loaded after a
    // fatal one.
    engine::Destroy(&level.Ui()->GetGameObject());
    RunFrames(1);
    engine::LogCapture log;
    level.ToJudgment();
    RunFrames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[NonFatal] ui or fade not exist "), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[Fatal, Load Home]"), 1);
    EXPECT_EQ(ActiveScene(), "Home");
    // The order matters: ReloadList reads the real list again once the mounted one is gone.
    engine::Assets::ClearMounts();
    engine::Scenes::ReloadList();
}

TEST_F(LevelMasterExitsTest, RestartAndNextLevelFadeTheDisplayFirst) {
    engine::MountStubLevel("Level_2_2");
    LevelMaster& level = Started(2, "Level_2_2");
    level.Restart();
    EXPECT_TRUE(engine::GameObject::Find("Fade")->ActiveSelf());
    level.NextLevel();
    // Index 2 is Level_1_3. Restart calls for the stage's first level and NextLevel for the one
    // after the current, both within the calls, as no frame runs here.
    EXPECT_EQ(navigator.Calls, (std::vector<std::string>{"level Stage_1/Level_1_1", "level Stage_1/Level_1_4"}));
}

// Queue 1 puts the interstitial at the completion. BreakWindow 1 then shows a notice first, which
// moves the request from 0.5 to 2.0 seconds.
struct CompletionAdRow : engine::NamedCase {
    int Queue;
    int BreakWindow;
    /// Seconds from the completion to the request; negative for none.
    float Request;
};

class LevelMasterCompletionAdTest : public LevelMasterExitsTest,
                                    public ::testing::WithParamInterface<CompletionAdRow> {};

TEST_P(LevelMasterCompletionAdTest, TheCompletionInterstitialComesOnlyWhenQueuedThere) {
    Remote().SetValue(GameSettingsData::GameRemoteSettings::ValuesTypes::AdsQueueType, GetParam().Queue);
    Remote().SetValue(GameSettingsData::GameRemoteSettings::ValuesTypes::AdBreakWindow, GetParam().BreakWindow);
    // An ad is available in all the rows, so a missing request comes from the queue setting.
    ads->CanShow = true;
    LevelMaster& level = Started(1);
    RunFor(2);  // past any start interstitial
    ads->Requests.clear();
    journal->Entries.clear();
    const float asked = engine::Time::GameTime();
    level.CompleteLevel(nullptr, true, 0);
    RunFor(3);
    if (GetParam().Request < 0) {
        EXPECT_TRUE(ads->Requests.empty());
    } else {
        ASSERT_EQ(ads->Requests.size(), 1u);
        EXPECT_NEAR(ads->Requests[0] - asked, GetParam().Request, 0.03f);
        // The completion event comes at the moment of the request, not at the zero delay passed
        // in.
        EXPECT_NEAR(journal->Find("Complete(win)")->GameTime - asked, GetParam().Request, 0.03f);
    }
    // The first row has BreakWindow 1 too, but nothing is queued at the completion, so no notice
    // is expected.
    EXPECT_EQ(journal->Count("ShowWindow_WindowAds"), GetParam().BreakWindow == 1 && GetParam().Queue == 1 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelMasterCompletionAdTest,
                         ::testing::Values(CompletionAdRow{{"QueuedAtTheStart"}, 0, 1, -1},
                                           CompletionAdRow{{"QueuedAtTheCompletion"}, 1, 0, 0.5f},
                                           CompletionAdRow{{"WithTheNotice"}, 1, 1, 2.0f}),
                         engine::CaseName());

TEST_F(LevelMasterExitsTest, GoldCountsWhatTheWalletGainedDuringTheLevel) {
    LevelMaster& level = Started(1);
    Player().Wallet.Add(WalletCurrencyType::Gold, 100);
    Player().Wallet.Add(WalletCurrencyType::Gem, 5);
    Player().Wallet.Remove(WalletCurrencyType::Gold, 30);
    Player().Wallet.Add(WalletCurrencyType::Gold, 20);
    // 100 + 20 = 120: the 30 spent is not taken off, which would give 90, and the gems are not
    // counted.
    EXPECT_EQ(level.Gold(), 120);
}

}  // namespace
