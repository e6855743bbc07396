#include "game/core/utils/IFSM.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Shot { Idle, Aim };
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

}  // namespace
