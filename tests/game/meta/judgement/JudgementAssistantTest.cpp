/*
 * Follows the two tutorial assistants of the judgement scene, one for the first verdicts and one
 * for the wanted worm. Both advance by steps, and some steps wait until the judgement window is
 * ready for another click. The recorded verdicts show which presses counted, and the player's
 * tutorial shows when a step is complete.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/meta/tutorial/WindowTutorialStepAssistants.h"
#include "tests/game/meta/judgement/JudgementTestSupport.h"

namespace {

using JudgementAssistantTest = JudgementTest::Fixture;

TEST_F(JudgementAssistantTest, TheAssistantJudgesTheFirstTwoWormsAndCompletesItsStep) {
    Enter({{false}, {true}, {true}}, false);
    auto* assistant = Windows().Get<WindowTutorialStepJudgementAssistant>();
    ASSERT_NE(assistant, nullptr);
    // The assistant is destroyed during the test. This reference then turns false, while the raw
    // pointer would be left dangling.
    const engine::Ref<WindowTutorialStepJudgementAssistant> held(assistant);
    assistant->WelcomeComplete();
    EXPECT_TRUE(Window().HeavenLevelUps() && Window().HellLevelUps()) << "the combined window will show on leaving";
    assistant->OnClickContunue();
    EXPECT_EQ(assistant->Step(), 1);
    assistant->OnClickBubble2();
    assistant->OnClickBubble2();  // while the hell verdict plays: ignored
    EXPECT_EQ(verdicts->Types, std::vector<JudgeType>{JudgeType::Hell});
    EXPECT_EQ(assistant->Step(), 2);
    assistant->OnClickBubble3();
    EXPECT_EQ(verdicts->Types.size(), 1u) << "not ready yet: nothing";
    // The third bubble gives the second verdict, so it works only once the first has run its
    // course.
    SecondsUntilReady();
    assistant->OnClickBubble3();
    EXPECT_EQ(verdicts->Types, (std::vector<JudgeType>{JudgeType::Hell, JudgeType::Heaven}));
    RunFrames(1);
    EXPECT_FALSE(held) << "completing the step destroyed the assistant, after its verdict ran";
    EXPECT_TRUE(Player().Tutorial.IsStepComplete(TutorialStepsType::Judgement));
}

TEST_F(JudgementAssistantTest, TheWantedBubbleWaitsForTheWantedWormOnTheStand) {
    Enter({{true}, {false, "wanted_1"}, {true}}, false);
    // The judgement step is completed by hand, which lets the assistant for the wanted worm appear
    // without playing the first one through.
    for (const auto& step : Player().Tutorial.Steps())
        if (step->Id() == TutorialStepsType::Judgement) step->SetComplete();
    RunFrames(2);
    auto* assistant = Windows().Get<WindowTutorialStepWantedAssistant>();
    ASSERT_NE(assistant, nullptr);
    EXPECT_EQ(assistant->Step(), 0) << "not when the window opens";
    // Judging the first worm brings the second, the wanted one, to the stand. That is the moment
    // the bubble waits for.
    Window().OnClickHeaven();
    SecondsUntilReady();
    RunFrames(1);
    EXPECT_EQ(assistant->Step(), 1) << "the wanted worm is on the stand";
    assistant->OnClickBubble1();
    RunFrames(1);
    EXPECT_TRUE(Player().Tutorial.IsStepComplete(TutorialStepsType::Wanted));
}

}  // namespace
