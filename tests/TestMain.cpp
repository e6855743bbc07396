#include <gtest/gtest.h>
#include <string>

#include "engine/app/RegisterEngineTypes.h"
#include "engine/core/HookFailures.h"
#include "engine/core/Random.h"
#include "game/app/RegisterGameTypes.h"

namespace {

// An exception a hook or handler threw and the frame caught is a fault of the test that ran
// it, unless the test throws on purpose (engine::ExpectHookFailures).
class HookFailureWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::HookFailures::ForgetSites(); }
};

// The game seeds its random numbers from the system; a test starts from one sequence, so it
// plays the same alone or beside others, on any machine.
class FixedRandomSeed : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::Random::Seed(1); }
};

}  // namespace

// The types register before any test runs, as in the app.
int main(int argc, char** argv) {
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new HookFailureWatch);
    testing::UnitTest::GetInstance()->listeners().Append(new FixedRandomSeed);
    engine::HookFailures::SetUnexpectedListener(
        [](std::string_view line) { ADD_FAILURE() << "a hook or handler threw: " << std::string(line); });
    return RUN_ALL_TESTS();
}
