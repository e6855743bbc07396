/*
 * Checks the order in which a world runs its frame systems. Probe systems append their letter and
 * the phase to a shared list, and the tests compare that list after one frame. Creation order
 * differs from registration order on purpose, to show which of the two decides.
 */
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FrameSystemTypes.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Outlives the single test, so SetUp empties it.
std::vector<std::string> runs;

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: return "Input";
        case FramePhase::ServiceAnswers: return "ServiceAnswers";
        case FramePhase::PhysicsStepTweens: return "PhysicsStepTweens";
        case FramePhase::Simulation: return "Simulation";
        case FramePhase::Contacts: return "Contacts";
        case FramePhase::Tweens: return "Tweens";
        case FramePhase::Layout: return "Layout";
        case FramePhase::Audio: return "Audio";
        case FramePhase::Draw: return "Draw";
    }
    return "?";
}

// The letter makes each alias a distinct type, so one body can be registered three times with
// different phases.
template <char Name>
struct Probe : FrameSystem {
    std::function<void()> OnRun;
    void Run(FramePhase phase, float step) override {
        // A positive step adds "@step", which tells fixed-step phases from the others, as in
        // "A.Simulation@step".
        runs.push_back(std::string(1, Name) + "." + PhaseName(phase) + (step > 0 ? "@step" : ""));
        if (OnRun) OnRun();
    }
};
using First = Probe<'A'>;
using Second = Probe<'B'>;
using Late = Probe<'C'>;
struct Unregistered : FrameSystem {
    void Run(FramePhase, float) override {}
};

class FramePhaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of these three calls is what the expected lists rest on: A, then C, then B.
        FrameSystemTypes::Register<First>({FramePhase::Input, FramePhase::Simulation, FramePhase::Draw});
        FrameSystemTypes::Register<Late>({FramePhase::Input});
        FrameSystemTypes::Register<Second>({FramePhase::Input, FramePhase::Contacts, FramePhase::Layout});
        runs.clear();
    }
};

TEST_F(FramePhaseTest, SystemsRunInFrameOrderAndByRegistrationWithinAPhase) {
    World world;
    // A step as long as the frame gives one pass through Simulation and Contacts.
    world.Time().FixedDeltaTime = 0.01f;
    world.System<Second>();  // created first, registered after First
    world.System<First>();
    world.RunFrame(0.01f);
    EXPECT_EQ(runs, (std::vector<std::string>{"A.Input", "B.Input", "A.Simulation@step", "B.Contacts@step", "B.Layout",
                                              "A.Draw"}));
}

TEST_F(FramePhaseTest, ASystemCreatedWhileAPhaseRunsJoinsWithoutRepeatingTheRunningOne) {
    World world;
    // With no fixed step, Simulation and Contacts drop out of the expected list.
    world.Time().FixedDeltaTime = 0;
    First& first = world.System<First>();
    first.OnRun = [&] { world.System<Late>(); };  // Late sits between First and Second in Input
    world.System<Second>();
    world.RunFrame(0.01f);
    EXPECT_EQ(runs, (std::vector<std::string>{"A.Input", "C.Input", "B.Input", "B.Layout", "A.Draw"}));
}

TEST_F(FramePhaseTest, AnUnregisteredSystemIsRefused) {
    World world;
    EXPECT_THROW(world.System<Unregistered>(), std::logic_error);
}

}  // namespace
}  // namespace engine
