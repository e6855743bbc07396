/*
 * Checks a state machine that keeps its states by name, each with a list of actions, and whose Run
 * calls the actions of the current state in the order they were added. Every test builds its own
 * machine, and the actions are lambdas that count or record into captured locals, so what ran can
 * be read once Run returns.
 */
#include "game/core/utils/IFSM.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Shot { Idle, Aim };
// Spells the members exactly like the string names used below, so Shot::Idle and "Idle" reach the
// same state.
std::string_view ToString(Shot shot) { return shot == Shot::Idle ? "Idle" : "Aim"; }

TEST(IFSM, RunsNothingUntilAStateIsChosen) {
    IFSM machine;
    int runs = 0;
    machine.AddState("Idle", [&] { ++runs; });
    machine.Run();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(machine.CurrentState(), "");
}

TEST(IFSM, ChangesOnlyToExistingOtherStatesAndEnumsNameTheirMembers) {
    IFSM machine;
    std::vector<std::string> calls;
    machine.AddState(Shot::Idle, [&] { calls.push_back("idle"); });
    machine.AddState("Idle", [&] { calls.push_back("idle again"); });
    machine.AddState(Shot::Aim);  // declared without an action
    machine.ChangeState("Idle");
    machine.Run();
    EXPECT_EQ(calls, (std::vector<std::string>{"idle", "idle again"}));

    machine.ChangeState("Missing");
    machine.ChangeState("idle");  // exact comparison
    EXPECT_EQ(machine.CurrentState(), "Idle");
    machine.ChangeState(Shot::Aim);
    EXPECT_EQ(machine.CurrentState(), "Aim");
    calls.clear();
    // Aim is current but has no action, so this run must leave the cleared list empty.
    machine.Run();
    EXPECT_TRUE(calls.empty());
}

TEST(IFSM, AFailingActionStopsTheRestOfThatRun) {
    IFSM machine;
    int later = 0;
    machine.AddState("Fire", [] { throw std::runtime_error("jam"); });
    machine.AddState("Fire", [&] { ++later; });
    machine.ChangeState("Fire");
    EXPECT_THROW(machine.Run(), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST(IFSM, AnActionAddingActionsToItsOwnStateRunsOnSafely) {
    IFSM machine;
    std::vector<int> calls;
    // Large enough a capture to live on the heap, read after the state has grown.
    const std::array<int, 16> tag{7};
    // The loop grows the list that holds this very action before tag is read, so the read goes
    // wrong if that growth moves or frees the closure while it runs.
    machine.AddState("Aim", [&machine, &calls, tag] {
        for (int i = 0; i < 100; ++i) machine.AddState("Aim", [&calls, i] { calls.push_back(i); });
        calls.push_back(tag[0]);
    });
    machine.ChangeState("Aim");
    machine.Run();
    EXPECT_EQ(calls, std::vector<int>{7});  // the actions added run from the next run on
    calls.clear();
    machine.Run();
    ASSERT_EQ(calls.size(), 101u);  // the first action (adding 100 more) and the 100 from before
    EXPECT_EQ(calls[0], 7);
    EXPECT_EQ(calls[1], 0);
    // Slot 0 holds the 7, so the action that captured i writes slot i + 1.
    EXPECT_EQ(calls[100], 99);
}

}  // namespace
