/*
 * Runs the tutorial steps in a launched game and follows each from waiting, through ready and its
 * assistant window, to complete. A test shows a scene window, which sets off the step that belongs
 * to it, and then compares the step's state, the open assistant, the wallet or the stage's worms,
 * and the journal of bus events. The judgement step also needs a current stage and level, and the
 * wanted step needs the judgement step completed. The last part publishes AddWormsEvent directly
 * and checks how the worms are reordered.
 */
#include "game/meta/tutorial/TutorialSteps.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/core/events/WindowEvents.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/WindowHeaven.h"
#include "game/meta/hell/WindowHell.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/meta/tutorial/WindowTutorialStepAssistants.h"
#include "game/profile/ProfileEvents.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

// The tutorial's bus records, in order, by step and kind.
struct TutorialJournal {
    // One list for all three kinds of event, so a test can check the order between them, as in
    // "ready Heaven" before "assistant Heaven".
    std::vector<std::string> Names;
    void OnReady(const TutorialStepReadyEvent& e) { Names.push_back("ready " + ToString(e.Tutorial->Id())); }
    // The two ready events differ by a single word: TutorialStepReadyEvent is noted as "ready",
    // TutorialStepOnReadyEvent as "assistant".
    void OnOpened(const TutorialStepOnReadyEvent& e) { Names.push_back("assistant " + ToString(e.Tutorial->Id())); }
    void OnComplete(const TutorialStepCompleteEvent& e) { Names.push_back("complete " + ToString(e.Tutorial->Id())); }
};

class TutorialStepsTest : public ::testing::Test {
protected:
    TutorialStepsTest() {
        // Mounted before the launch, so that both the scene windows and the assistants can be
        // shown by the steps. The destructor takes the mounts away again, as they would otherwise
        // outlast the test.
        for (const char* type : {"WindowHell", "WindowHeaven", "WindowJudgment", "WindowTutorialStepHellAssistant",
                                 "WindowTutorialStepHeavenAssistant", "WindowTutorialStepJudgementAssistant",
                                 "WindowTutorialStepWantedAssistant"})
            LevelTest::MountWindow(type);
        game.Launch();
        // Subscribing comes after the launch, so the journal starts empty and holds nothing that
        // was published while the game was starting.
        EventManager& bus = *Manager<EventManager>::Instance();
        bus.Subscribe(EventHandler<TutorialStepReadyEvent>::Bind<&TutorialJournal::OnReady>(&journal));
        bus.Subscribe(EventHandler<TutorialStepOnReadyEvent>::Bind<&TutorialJournal::OnOpened>(&journal));
        bus.Subscribe(EventHandler<TutorialStepCompleteEvent>::Bind<&TutorialJournal::OnComplete>(&journal));
    }
    ~TutorialStepsTest() override { engine::Assets::ClearMounts(); }

    WindowManager& Windows() { return *Manager<WindowManager>::Instance(); }
    TutorialStep& Step(TutorialStepsType type) {
        for (const auto& step : game.Player().Tutorial.Steps())
            if (step->Id() == type) return *step;
        // Reached only when no step has this id. The exception fails the test at once, where a
        // reference could not express a missing step.
        throw std::runtime_error("no step");
    }
    long long Gold() { return game.Player().Wallet.Get(WalletCurrencyType::Gold); }
    /// The first stage and its first level, as while a level of it is played.
    std::shared_ptr<Core::Profile::Stage> CurrentStage() {
        Core::Profile::Progress& progress = game.Player().Progress;
        // Changes progress only when no stage is current, so repeated calls return the same one.
        // Without any stages the result is null, which the callers assert on. The level is set
        // together with the stage because the judgement step waits for both.
        if (!progress.CurrentS && !progress.Stages.empty()) {
            progress.CurrentS = progress.Stages.front();
            progress.CurrentL = progress.CurrentS->Levels.front();
        }
        return progress.CurrentS;
    }

    ProfileTest::Launcher game;
    TutorialJournal journal;
};

TEST_F(TutorialStepsTest, AStepWaitsForItsOwnSceneWindow) {
    Windows().Show<WindowHeaven>();
    // Showing heaven leaves the hell step untouched: it is neither started nor skipped, and can
    // still begin when its own window comes.
    EXPECT_FALSE(Step(TutorialStepsType::Hell).IsReady());
    EXPECT_FALSE(Step(TutorialStepsType::Hell).IsComplete());
    EXPECT_TRUE(Step(TutorialStepsType::Heaven).IsReady());
}

TEST_F(TutorialStepsTest, AMissingBuildingSkipsTheStepWithoutAnAssistant) {
    // The shipped hell has the tutorial's saw; this one has no building at all.
    Manager<ProviderManager>::Instance()->Data().SetHellData(std::make_shared<HellData>(HellData::Tables{}));
    // Created before the window is shown, since the step logs its messages during that call.
    engine::LogCapture log;
    Windows().Show<WindowHell>();
    TutorialStep& hell = Step(TutorialStepsType::Hell);
    EXPECT_TRUE(hell.IsComplete());
    EXPECT_TRUE(hell.IsReady()) << "the start check completed it on the way to ready";
    EXPECT_TRUE(log.Contains("Building not exist ! Skip tutor hell_building_saw_1"));
    EXPECT_TRUE(log.Contains("Complete tutorial step Hell"));
    // Completion is noted before readiness because the check that finds no building runs while the
    // step is starting. The missing "assistant Hell" entry shows that no assistant was announced
    // either.
    EXPECT_EQ(journal.Names, (std::vector<std::string>{"complete Hell", "ready Hell"}));
    EXPECT_EQ(Windows().Get<WindowTutorialStepHellAssistant>(), nullptr);
    EXPECT_TRUE(game.Player().Tutorial.IsStepComplete(TutorialStepsType::Hell)) << "recorded in the profile";
}

TEST_F(TutorialStepsTest, AnOwnedHeavenBuildingCompletesTheHeavenStepAtOnce) {
    auto building = Manager<ProviderManager>::Instance()->Data().HeavenData().GetBuilding("heaven_building_1");
    // The assistant offers heaven_building_3, as the next test shows, yet owning heaven_building_1
    // is enough to complete the step.
    ASSERT_TRUE(game.Player().Heaven.BuyBuilding(building, false));
    engine::LogCapture log;
    Windows().Show<WindowHeaven>();
    EXPECT_TRUE(Step(TutorialStepsType::Heaven).IsComplete());
    EXPECT_TRUE(log.Contains("Tutorial heaven Building is already completed"));
    EXPECT_EQ(Windows().Get<WindowTutorialStepHeavenAssistant>(), nullptr);
}

TEST_F(TutorialStepsTest, APlayerWithoutGoldIsGivenTheBuildingsPriceAndTheAssistantOpens) {
    // Emptying the wallet first makes the gift exact: the balance goes from 0 to 400, so it is the
    // price and nothing more.
    game.Player().Wallet.Remove(WalletCurrencyType::Gold, Gold());
    ASSERT_EQ(Gold(), 0);
    Windows().Show<WindowHeaven>();
    EXPECT_EQ(Gold(), 400) << "the price of heaven_building_3";
    TutorialStep& heaven = Step(TutorialStepsType::Heaven);
    EXPECT_TRUE(heaven.IsReady());
    auto* assistant = Windows().Get<WindowTutorialStepHeavenAssistant>();
    ASSERT_NE(assistant, nullptr);
    EXPECT_EQ(heaven.Assistant(), assistant);
    // The link runs both ways: the step knows its assistant, and the assistant holds the step it
    // belongs to.
    EXPECT_EQ(assistant->Id.get(), &heaven);
    ASSERT_TRUE(assistant->GetBuilding());
    EXPECT_EQ(assistant->GetBuilding()->Id(), "heaven_building_3");
    EXPECT_EQ(journal.Names, (std::vector<std::string>{"ready Heaven", "assistant Heaven"}));

    // The assistant completes the step: recorded, and the assistant closed for good.
    heaven.SetComplete();
    EXPECT_TRUE(game.Player().Tutorial.IsStepComplete(TutorialStepsType::Heaven));
    EXPECT_EQ(Windows().Get<WindowTutorialStepHeavenAssistant>(), nullptr);
    // A second launch shows that the completion lives on in the saved profile and not just in the
    // running steps.
    game.Launch();
    EXPECT_TRUE(game.Player().Tutorial.IsStepComplete(TutorialStepsType::Heaven)) << "saved";
}

TEST_F(TutorialStepsTest, AReadyStepIsNotOpenedAgainInTheSameRun) {
    WindowHeaven* heaven = Windows().Show<WindowHeaven>();
    auto* assistant = Windows().Get<WindowTutorialStepHeavenAssistant>();
    ASSERT_NE(assistant, nullptr);
    heaven->Close();
    Windows().Show<WindowHeaven>();
    // The journal is counted because a look at the open windows could not tell an assistant that
    // stayed from one that was opened anew. The step is ready but was not completed here, so being
    // ready is enough to prevent a second opening.
    EXPECT_EQ(std::count(journal.Names.begin(), journal.Names.end(), "assistant Heaven"), 1);
}

TEST_F(TutorialStepsTest, TheJudgementStepGivesAnEmptyStageTwoWormsThenOpensItsAssistant) {
    const auto stage = CurrentStage();
    ASSERT_TRUE(stage && game.Player().Progress.CurrentL);
    // With no worms there would be nobody to judge, so the step has to supply them itself: exactly
    // two, green first and purple second.
    stage->RemoveWorms();
    Windows().Show<WindowJudgment>();
    ASSERT_EQ(stage->Worms.size(), 2u);
    EXPECT_EQ(stage->Worms[0]->Color, WormColorType::Green);
    EXPECT_EQ(stage->Worms[1]->Color, WormColorType::Purple);
    EXPECT_TRUE(Step(TutorialStepsType::Judgement).IsReady());
    EXPECT_NE(Windows().Get<WindowTutorialStepJudgementAssistant>(), nullptr);
}

TEST_F(TutorialStepsTest, TheJudgementStepWaitsWithoutACurrentLevel) {
    // CurrentStage() is deliberately not called here, as it would set the level. Unlike the
    // missing building in hell, a missing level leaves the step waiting and does not complete it.
    ASSERT_FALSE(game.Player().Progress.CurrentL) << "nothing is played yet";
    Windows().Show<WindowJudgment>();
    EXPECT_FALSE(Step(TutorialStepsType::Judgement).IsReady());
    EXPECT_FALSE(Step(TutorialStepsType::Judgement).IsComplete());
}

TEST_F(TutorialStepsTest, TheWantedStepFollowsTheJudgementStep) {
    // Called for its effect as well as its result: without a current level the judgement step
    // would not start, and there would be nothing for the wanted step to follow.
    ASSERT_TRUE(CurrentStage());
    Windows().Show<WindowJudgment>();
    TutorialStep& wanted = Step(TutorialStepsType::Wanted);
    EXPECT_FALSE(wanted.IsReady()) << "the judgement step is not complete";
    // Completing closes the judgement assistant; that close makes the wanted step ready.
    Step(TutorialStepsType::Judgement).SetComplete();
    // No frames are run in between, so the closing of one assistant and the opening of the other
    // both happen within SetComplete.
    EXPECT_TRUE(wanted.IsReady());
    EXPECT_NE(Windows().Get<WindowTutorialStepWantedAssistant>(), nullptr);
    EXPECT_TRUE(Windows().Get<WindowJudgment>()->HellLevelUps());
}

TEST_F(TutorialStepsTest, AClosedAssistantIsClosedAgainAfterAReshow) {
    Windows().Show<WindowHeaven>();
    auto* assistant = Windows().Get<WindowTutorialStepHeavenAssistant>();
    ASSERT_NE(assistant, nullptr);
    assistant->Close();
    EXPECT_EQ(Windows().Get<WindowTutorialStepHeavenAssistant>(), nullptr);
    Windows().Show<WindowTutorialStepHeavenAssistant>();
    // The pointer from before the close is used again: showing the window brings the same object
    // back with IsClosing cleared, so it can be closed a second time.
    EXPECT_FALSE(assistant->IsClosing);
    assistant->Close();
    EXPECT_EQ(Windows().Get<WindowTutorialStepHeavenAssistant>(), nullptr);
}

// AddWormsEvent for a stage of these worms ('W' wanted, '.' plain) leaves this order.
struct WantedCase : engine::NamedCase {
    const char* worms;
    // As long as the string before it, since the event moves worms and neither adds nor removes
    // any.
    const char* after;
};

// Each case is a test of its own and so gets a freshly launched game and stage.
class TutorialWantedOrderTest : public TutorialStepsTest, public ::testing::WithParamInterface<WantedCase> {};

TEST_P(TutorialWantedOrderTest, TheFirstWantedWormIsNeverAmongTheFirstThree) {
    const auto stage = CurrentStage();
    ASSERT_TRUE(stage);
    stage->RemoveWorms();
    const std::string worms = GetParam().worms;
    for (size_t i = 0; i < worms.size(); ++i) {
        auto worm = std::make_shared<Core::Profile::Worm>();
        // An empty id marks a plain worm, and the result string below is built by the same rule.
        worm->SetWanted(worms[i] == 'W' ? "wanted_1" : "");
        worm->SetColor(static_cast<WormColorType>(i % 2));
        stage->Worms.push_back(worm);
    }
    const std::vector<std::shared_ptr<Core::Profile::Worm>> before = stage->Worms;
    // The worms are already in the stage when the event goes out, so the handler only has to
    // reorder them. The order is read straight afterwards, without running a frame.
    Manager<EventManager>::Instance()->Publish(AddWormsEvent{stage, before.back()});
    std::string after;
    for (const auto& worm : stage->Worms) after += worm->WantedId.empty() ? '.' : 'W';
    EXPECT_EQ(after, GetParam().after);
}

// The first wanted worm goes to index 3 if it stands before it. In "W.W.." taking out the first
// leaves ".W..", and putting it back at index 3 gives ".W.W."; the second wanted worm slides to
// index 1 and is not moved itself. Three worms have no fourth place, so "W.." stays as it is.
INSTANTIATE_TEST_SUITE_P(Orders, TutorialWantedOrderTest,
                         ::testing::Values(WantedCase{{"FirstMovesToFourth"}, "W....", "...W."},
                                           WantedCase{{"ThirdMovesToFourth"}, "..W..", "...W."},
                                           WantedCase{{"ExactlyThreeStay"}, "W..", "W.."},
                                           WantedCase{{"FourthStays"}, "...W.", "...W."},
                                           WantedCase{{"OnlyTheFirstWantedMoves"}, "W.W..", ".W.W."},
                                           WantedCase{{"NoWantedWorm"}, ".....", "....."}),
                         engine::CaseName{});

}  // namespace
