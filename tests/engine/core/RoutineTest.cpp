/*
 * Checks the coroutines a world runs for its components: what they can wait on, how errors pass
 * between them and how they stop. The tests start routines on a Host, advance frames by hand and
 * read a trace or a counter. Code before the first wait runs inside StartRoutine; the rest needs
 * frames. Routines take references to test locals, which must outlive them.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/serial/ComponentTypes.h"

namespace engine {
namespace {

class Host : public Behaviour {
public:
    int Pings = 0;
    void Ping() { ++Pings; }
};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        world.Time().FixedDeltaTime = 0.01f;
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) world.RunFrame(delta);
    }

    World world;
    Host* host;
    std::vector<std::string> trace;
};

Routine Sequence(std::vector<std::string>& trace) {
    trace.push_back("start");
    co_await NextFrame();
    trace.push_back("frame");
    co_await WaitForSeconds(1.0f);
    trace.push_back("game second");
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    host->StartRoutine(Sequence(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    Frames(1);
    EXPECT_EQ(trace.size(), 2u);
    Frames(9);  // 0.9 s after the wait began
    EXPECT_EQ(trace.size(), 2u);
    // The tenth frame of 0.1 s completes the one-second wait.
    Frames(1);
    EXPECT_EQ(trace.back(), "game second");
}

// The real-time wait comes first, so at time scale zero the routine gets past it and then stays in
// the game-time wait.
Routine GameAndReal(bool& game, bool& real) {
    co_await WaitForSecondsRealtime(0.5f);
    real = true;
    co_await WaitForSeconds(0.5f);
    game = true;
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZeroButRealTimeWaitsDoNot) {
    bool game = false, real = false;
    world.Time().TimeScale = 0;
    host->StartRoutine(GameAndReal(game, real));
    // Six frames of 0.1 s pass the 0.5 s wait; real time here adds up the unscaled frame deltas.
    Frames(6);
    EXPECT_TRUE(real);
    Frames(50);
    EXPECT_FALSE(game);
    world.Time().TimeScale = 1;
    Frames(6);
    EXPECT_TRUE(game);
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, StopByHandleAndOnDeactivationRunNoFurtherCode) {
    int a = 0, b = 0;
    RoutineHandle first = host->StartRoutine(Forever(a));
    host->StartRoutine(Forever(b));
    Frames(2);
    host->StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    Frames(2);
    // One tick at the start and one for each of two frames make 3; the routine left running gets
    // two more, 5.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);

    host->GetGameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(b, 5);
    host->GetGameObject().SetActive(true);
    Frames(2);
    // Deactivation ended the routine for good, so activating the object again does not resume it.
    EXPECT_EQ(b, 5);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

Routine Child(std::vector<std::string>& trace) {
    trace.push_back("child");
    // Moves the throw into a later frame, so the error has to travel from a resumed child to its
    // waiting parent.
    co_await NextFrame();
    throw std::runtime_error("child failed");
}

Routine Parent(std::vector<std::string>& trace) {
    try {
        co_await Child(trace);
    } catch (const std::exception& error) {
        trace.push_back(error.what());
    }
    // Placed after the handler because C++ does not allow co_await inside a catch block.
    co_await WaitForFixedStep();
    trace.push_back(Time::InFixedStep() ? "in step" : "outside step");
    co_await WaitForEndOfFixedStep();
    trace.push_back("end of step");
}

TEST_F(RoutineTest, NestedRoutinePassesItsErrorToTheCallerAndStepWaitsResumeInTheStep) {
    host->StartRoutine(Parent(trace));
    Frames(1, 0.01f);
    // The child fails in this frame; the parent's step wait is met in the next.
    EXPECT_EQ(trace, (std::vector<std::string>{"child", "child failed"}));
    Frames(1, 0.01f);
    EXPECT_EQ(trace, (std::vector<std::string>{"child", "child failed", "in step", "end of step"}));
}

Routine AwaitOther(RoutineHandle other, AsyncOperation& operation, std::vector<std::string>& trace) {
    co_await other;
    trace.push_back("other done");
    // The operation belongs to the test, so the shared pointer gets a deleter that does nothing.
    co_await WaitFor(std::shared_ptr<AsyncOperation>(&operation, [](AsyncOperation*) {}));
    trace.push_back("operation done");
}

TEST_F(RoutineTest, WaitsOnAnotherRoutineAndOnAnOperation) {
    AsyncOperation operation;
    RoutineHandle sequence = host->StartRoutine(Sequence(trace));
    host->StartRoutine(AwaitOther(sequence, operation, trace));
    // The sequence needs 11 frames, one for its first wait and ten for the second; the rest show
    // that the pending operation still holds the waiter.
    Frames(15);
    EXPECT_EQ(trace.back(), "other done");
    operation.Complete();
    Frames(1);
    EXPECT_EQ(trace.back(), "operation done");
}

// Takes the handle by reference, because it is assigned after StartRoutine returns; the first wait
// delays its use until then.
Routine SelfStopping(Host& host, RoutineHandle& self, int& after) {
    co_await NextFrame();
    // Stopping does not cut the running code short: it goes on to the next co_await and is not
    // resumed.
    host.StopRoutine(self);
    co_await NextFrame();
    ++after;
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    int after = 0;
    RoutineHandle self;
    self = host->StartRoutine(SelfStopping(*host, self, after));
    Frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DelayedCallsByNameAndCancel) {
    // Invoke looks the method up by name, so "Ping" has to be registered first.
    ComponentTypes::Register<Host>("RoutineTestHost").Op("Ping", &Host::Ping);
    host->Invoke("Ping", 0.25f);
    host->Invoke("Ping", 0.25f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    // Three frames make 0.3 s, past the 0.25 s delay, and both pending calls of the same name run.
    Frames(3);
    EXPECT_EQ(host->Pings, 2);
    host->Invoke("Ping", 0.25f);
    host->CancelInvoke("Ping");
    Frames(5);
    EXPECT_EQ(host->Pings, 2);
    EXPECT_FALSE(host->IsInvoking("Ping"));
}

}  // namespace
}  // namespace engine
