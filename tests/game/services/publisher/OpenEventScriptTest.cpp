/*
 * Launches the open-event component under a hand-set clock and checks from its log lines when a
 * return counts as retention. The first launch stores its local date in the preferences and a
 * later launch is measured against it, so both launches of a test share one preference store. The
 * date text is also tested directly, for what it accepts and for what happens when the stored one
 * cannot be read.
 */
#include "game/services/publisher/OpenEventScript.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/GameEnvironment.h"

namespace {

constexpr std::int64_t FirstLaunch = 1767225600;  // 2026-01-01 00:00 UTC

class OpenEventScriptTest : public ::testing::TestWithParam<std::pair<int, bool>> {
protected:
    OpenEventScriptTest() { engine::Clock::Set(clock); }
    // The clock is global, so it is taken out again before the next test.
    ~OpenEventScriptTest() override { engine::Clock::Set(nullptr); }

    bool LaunchLogsRetention() {
        // A new capture per launch, so the second launch is not credited with lines logged by the
        // first.
        engine::LogCapture log;
        engine::GameObject::Create("Ruskel")->AddComponent<OpenEventScript>();
        world.RunFrame(0.01f);
        EXPECT_TRUE(log.Contains("[Ruskel SDK] App open event tracked"));
        return log.Contains("[Ruskel SDK] Retention event tracked");
    }

    engine::GameEnvironment environment;
    engine::World world;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(FirstLaunch, 3 * 3600);
};

TEST_P(OpenEventScriptTest, LogsRetentionOnlyOnTheDayAfterTheFirstLaunch) {
    EXPECT_FALSE(LaunchLogsRetention());
    EXPECT_EQ(engine::PreferenceStore::GetString("LaunchDate"), "2026-01-01T03:00:00+03:00");
    // Whole 24-hour days decide, not the local calendar. At +03:00 the launch is at 03:00, so 47
    // hours later it is 02:00 on January 3 and still counts as one day, while 50 hours make two.
    clock->SetUtcSeconds(FirstLaunch + GetParam().first * 3600);
    EXPECT_EQ(LaunchLogsRetention(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(HoursLater, OpenEventScriptTest,
                         ::testing::Values(std::pair{20, false}, std::pair{24, true}, std::pair{30, true},
                                           std::pair{47, true}, std::pair{50, false}),
                         [](const auto& tested) { return "After" + std::to_string(tested.param.first) + "Hours"; });

TEST(OpenEventScript, AnUnreadableLaunchDateCountsAsAFirstLaunch) {
    // Refused in turn: another layout, a day that February lacks, no text, and an offset without
    // its colon.
    for (const char* text : {"01/02/2026 10:00:00", "2026-02-30T10:00:00+00:00", "", "2026-01-01T03:00:00+0300"})
        EXPECT_FALSE(OpenEventScript::ParseLocal(text)) << text;
    EXPECT_EQ(OpenEventScript::ParseLocal("2026-01-01T03:00:00+03:00"), FirstLaunch);
    // Round trip at an offset of -05:30, across the year's end: the text stands for 18:29:59 on
    // 2025-12-31.
    EXPECT_EQ(OpenEventScript::ParseLocal(OpenEventScript::FormatLocal(FirstLaunch - 1, -5 * 3600 - 1800)),
              FirstLaunch - 1);

    engine::GameEnvironment environment;
    engine::World world;
    engine::PreferenceStore::SetString("LaunchDate", "1/1/2026 3:00:00 AM");
    engine::GameObject::Create("Ruskel")->AddComponent<OpenEventScript>();
    world.RunFrame(0.01f);
    // The unreadable text was replaced at launch by one that parses, so the next launch has a date
    // to measure from.
    EXPECT_TRUE(OpenEventScript::ParseLocal(engine::PreferenceStore::GetString("LaunchDate")));
}

}  // namespace
