/*
 * Checks callbacks that are scheduled on a component and run after a delay in game time. The
 * fixture supplies a world, a runner to carry the calls and a counter, and cases step the world in
 * frames of 0.1 s. A call waits for a later frame even with no delay, stands still while time is
 * stopped, and is lost when its runner is deactivated or destroyed.
 */
#include "game/core/utils/DelayedCallHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// Has no behaviour of its own; it only gives the delayed calls a component to live on.
class Runner : public engine::Behaviour {};

class DelayedCallHandlerTest : public ::testing::Test {
protected:
    DelayedCallHandlerTest() { runner = engine::GameObject::Create("runner")->AddComponent<Runner>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(0.1f);
    }
    engine::World world;
    Runner* runner = nullptr;
    int calls = 0;
};

TEST_F(DelayedCallHandlerTest, ADelayOfZeroRunsAtTheNextStepNotAtOnce) {
    DelayedCallHandler::Call(runner, 0, [this] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallHandlerTest, WaitsGameTimeAndStandsStillWhilePaused) {
    DelayedCallHandler::Call(runner, 0.25f, [this] { ++calls; });
    engine::Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1);
    // Two frames give 0.2 s, short of 0.25; the third reaches 0.3 and the call runs. The ten
    // frames at time scale 0 added nothing.
    Frames(2);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallHandlerTest, DiesWithItsRunnerAndWarnsWithoutOne) {
    auto* destroyed = engine::GameObject::Create("destroyed")->AddComponent<Runner>();
    auto* witness = engine::GameObject::Create("witness")->AddComponent<Runner>();
    // The steps 1, 10 and 100 make the sum tell which calls ran: exactly 100 means the witness's
    // alone, and once.
    DelayedCallHandler::Call(runner, 0.1f, [this] { calls += 1; });
    DelayedCallHandler::Call(destroyed, 0.1f, [this] { calls += 10; });
    DelayedCallHandler::Call(witness, 0.1f, [this] { calls += 100; });
    runner->GetGameObject().SetActive(false);
    engine::DestroyImmediate(&destroyed->GetGameObject());
    Frames(3);
    EXPECT_EQ(calls, 100);                    // only the witness's call came
    runner->GetGameObject().SetActive(true);  // waking again does not bring a stopped call back
    Frames(3);
    EXPECT_EQ(calls, 100);

    engine::LogCapture log;
    // Without a runner there is nothing to carry the call, so it is dropped with a single warning
    // and no exception.
    DelayedCallHandler::Call(nullptr, 0, [this] { ++calls; });
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "DelayedCallHandler: "), 1);
    Frames(2);
    EXPECT_EQ(calls, 100);  // nothing was scheduled

    DelayedCallHandler::Call(runner, 0, nullptr);  // no callback: the call ends quietly
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
