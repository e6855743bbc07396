/*
 * Checks what happens when a hook, a routine or a guarded call throws: the failure is counted, its
 * site is logged once, and the frame carries on. The fixture combines a world, a scope that
 * expects failures and a log capture, so its tests can provoke errors and then read counts and
 * lines. The last test does without the fixture, to see a failure that no scope expects.
 */
#include "engine/core/HookFailures.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Breaks in the hooks it is told to, and counts the frames it saw.
class Breaking : public Behaviour {
public:
    // Static, so a test can set it before an instance exists; the fixture's destructor resets it
    // for the next test.
    static inline bool InAwake = false;
    int Updates = 0;
    void Awake() override {
        if (InAwake) throw std::runtime_error("no parts");
    }
    void Update() override {
        // Counted before the throw, so a failed update still shows that it ran.
        ++Updates;
        throw std::logic_error("out of step");
    }
};

// The healthy neighbour, whose counts show that a failure elsewhere did not stop it.
class Steady : public Behaviour {
public:
    int Updates = 0;
    int Starts = 0;
    void Start() override { ++Starts; }
    void Update() override { ++Updates; }
};

// Throws after a wait, so the error arises while a later frame resumes the routine and not inside
// StartRoutine.
Routine FailsAfterAFrame(int& resumed) {
    co_await NextFrame();
    ++resumed;
    throw std::runtime_error("lost its way");
}

class HookFailuresTest : public ::testing::Test {
protected:
    ~HookFailuresTest() override { Breaking::InAwake = false; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(0.02f);
    }

    World world;
    const ExpectHookFailures expected;
    LogCapture log;
};

// One component's failing hook is logged with its type, hook and message the first time, and
// the frame goes on: the component's neighbours and the component itself still run.
TEST_F(HookFailuresTest, AFailingHookIsLoggedOnceAndTheFrameGoesOn) {
    GameObject* object = GameObject::Create("Object");
    auto* breaking = object->AddComponent<Breaking>();
    auto* steady = object->AddComponent<Steady>();
    Frames(3);
    EXPECT_EQ(breaking->Updates, 3);
    EXPECT_EQ(steady->Updates, 3);
    EXPECT_EQ(steady->Starts, 1);
    EXPECT_EQ(expected.Count(), 3) << "every failure counts";
    // Three failures at one site leave a single line.
    EXPECT_EQ(log.Count(LogLevel::Error, "Breaking.Update threw std::logic_error: out of step"), 1);
}

TEST_F(HookFailuresTest, AComponentWhoseAwakeFailsIsStillEnabledAndItsObjectWakesOn) {
    Breaking::InAwake = true;
    GameObject* object = GameObject::Create("Object");
    // An inactive object holds Awake back, so both components are in place before the activation
    // below runs it.
    object->SetActive(false);
    auto* breaking = object->AddComponent<Breaking>();
    auto* steady = object->AddComponent<Steady>();
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(breaking->Updates, 1);
    EXPECT_EQ(steady->Starts, 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Breaking.Awake threw std::runtime_error: no parts"), 1);
}

TEST_F(HookFailuresTest, ARoutineThatThrowsEndsAloneAndIsLoggedWithItsOwner) {
    auto* steady = GameObject::Create("Host")->AddComponent<Steady>();
    int resumed = 0;
    steady->StartRoutine(FailsAfterAFrame(resumed));
    Frames(3);
    EXPECT_EQ(resumed, 1);
    // The failed routine has left the scheduler, while its owner goes on updating.
    EXPECT_EQ(world.Routines().Count(), 0u);
    EXPECT_EQ(steady->Updates, 3);
    EXPECT_EQ(log.Count(LogLevel::Error, "Steady.routine threw std::runtime_error: lost its way"), 1);
}

TEST_F(HookFailuresTest, EachSiteLogsAgainAfterTheSitesAreForgotten) {
    GameObject::Create("Object")->AddComponent<Breaking>();
    Frames(2);
    // Two frames on either side make four failures but two lines, one before the sites are
    // forgotten and one after.
    HookFailures::ForgetSites();
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Error, "Breaking.Update threw"), 2);
    EXPECT_EQ(expected.Count(), 4);
}

// Outside an expecting scope a failure is unexpected: the test main fails the running test.
TEST(HookFailuresWatch, AFailureNoScopeExpectsIsToldToTheListener) {
    std::string told;
    // Holds the listener that was replaced. It is put back at the end, because the temporary one
    // captures a local of this test.
    HookFailures::Listener main =
        HookFailures::SetUnexpectedListener([&](std::string_view line) { told = std::string(line); });
    const int before = HookFailures::UnexpectedCount();
    HookFailures::Guard(typeid(Steady), "Update", [] { throw std::runtime_error("seen"); });
    EXPECT_EQ(HookFailures::UnexpectedCount(), before + 1);
    EXPECT_NE(told.find("Steady.Update threw std::runtime_error: seen"), std::string::npos);
    {
        // While this scope lives, a failure adds to its count and does not reach the listener.
        const ExpectHookFailures expected;
        told.clear();
        HookFailures::Guard(typeid(Steady), "Update", [] { throw std::runtime_error("seen"); });
        EXPECT_TRUE(told.empty());
        EXPECT_EQ(expected.Count(), 1);
    }
    HookFailures::SetUnexpectedListener(std::move(main));
}

}  // namespace
}  // namespace engine
