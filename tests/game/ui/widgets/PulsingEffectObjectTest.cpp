/*
 * Plays the pulsing scale effect in fixed frames and checks the scale at the end of each step and
 * after each way of ending it. A slow stop lets the running loop finish, while a press or
 * disabling the component ends the pulse at once. In each case the scale must return to the one
 * the object had when the pulse began.
 */
#include "game/ui/widgets/PulsingEffectObject.h"

#include <functional>
#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Frames of 0.05 s: the default pulse's 0.15 s steps end on frames.
class PulsingEffectObjectTest : public engine::testing::TweenFixture {
protected:
    static constexpr float Frame = 0.05f;

    PulsingEffectObjectTest() { pulse = object->AddComponent<PulsingEffectObject>(); }
    void Run(float seconds) { Play(seconds, Frame); }
    float X() { return T().LocalScale().x; }

    PulsingEffectObject* pulse = nullptr;
};

TEST_F(PulsingEffectObjectTest, TheDefaultPulseIsFourStepsThenAPauseOverAndOver) {
    pulse->Play();
    const float expected[] = {1.1f, 1.0f, 1.1f, 1.0f};
    for (float step : expected) {
        Run(0.15f);
        EXPECT_NEAR(X(), step, 1e-3f);
        EXPECT_NEAR(T().LocalScale().y, step, 1e-3f);
    }
    // The four steps took 0.6 s. A whole loop lasts 1.7 s, so the pause fills the other 1.1 s.
    Run(1.0f);
    EXPECT_NEAR(X(), 1.0f, 1e-3f);  // still pausing at 1.6 s
    Run(0.25f);                     // 1.85 s: the second loop's first step is done
    EXPECT_NEAR(X(), 1.1f, 1e-3f);
    EXPECT_TRUE(pulse->IsPlaying());
}

TEST_F(PulsingEffectObjectTest, PlayWhilePlayingKeepsTheAnimationAndCallsOffASlowStop) {
    const engine::TweenHandle first = pulse->Play();
    Run(0.3f);
    pulse->Stop(false);
    // An equal handle means that Play kept the running animation and did not start another.
    EXPECT_TRUE(pulse->Play() == first);
    Run(2.0f);  // past the end of the loop the stop was asked in
    EXPECT_TRUE(pulse->IsPlaying());
    EXPECT_TRUE(first.IsActive());
}

TEST_F(PulsingEffectObjectTest, ASlowStopInThePauseEndsWithThatLoopAtTheStartScale) {
    // A start scale other than 1 tells a return to the start scale from a reset to 1.
    T().SetLocalScale({2, 2, 2});
    pulse->Play();
    Run(1.0f);  // pausing
    pulse->Stop(false);
    Run(0.6f);
    EXPECT_TRUE(pulse->IsPlaying());
    // Brings the time to 1.75 s; the check before it, at 1.6 s, was still inside the loop.
    Run(0.15f);  // the loop ended at 1.7 s
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_NEAR(X(), 2.0f, 1e-4f);
    EXPECT_NEAR(T().LocalScale().z, 2.0f, 1e-4f);
    // Long enough for another loop to show itself if the stop had only delayed it.
    Run(1.0f);
    EXPECT_NEAR(X(), 2.0f, 1e-4f);
}

struct PressRow : engine::NamedCase {
    std::function<void(PulsingEffectObject&)> Press;
};

class PulsingPressTest : public PulsingEffectObjectTest, public ::testing::WithParamInterface<PressRow> {};

TEST_P(PulsingPressTest, APressStopsThePulseAtOnce) {
    pulse->Play();
    // Stops inside the first 0.15 s step, with the scale between 1 and 1.1, so the press has to
    // put the scale back.
    Run(0.1f);
    ASSERT_GT(X(), 1.0f);
    GetParam().Press(*pulse);
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_NEAR(X(), 1.0f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(X(), 1.0f, 1e-4f);
    // A later play starts a fresh pulse.
    pulse->Play();
    // One full step reaches 1.1 only if the new pulse starts from its beginning and not from where
    // the old one was cut off.
    Run(0.15f);
    EXPECT_NEAR(X(), 1.1f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Presses, PulsingPressTest,
                         ::testing::Values(PressRow{{"Pointer"},
                                                    [](PulsingEffectObject& p) {
                                                        engine::PointerEventData data;
                                                        p.OnPointerDown(data);
                                                    }},
                                           PressRow{{"Mouse"}, [](PulsingEffectObject& p) { p.OnMouseDown(); }},
                                           PressRow{{"Click"}, [](PulsingEffectObject& p) { p.Click(); }}),
                         engine::CaseName());

TEST_F(PulsingEffectObjectTest, DisablingStopsThePulse) {
    pulse->Play();
    Run(0.1f);
    pulse->SetEnabled(false);
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_NEAR(X(), 1.0f, 1e-4f);
}

}  // namespace
