/*
 * Pins down how durations and dates become text, and how the time to midnight and the days between
 * dates are counted. The fixture starts a world in English with the localization managers, which
 * supply the unit words. Cases that depend on the current time install a manual clock with its own
 * offset from UTC. That clock is global, so the fixture removes it at the end.
 */
#include "game/core/time/TimeHelper.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>

#include "engine/core/Clock.h"
#include "game/core/time/TimeManager.h"
#include "tests/game/core/localization/LocalizationTestSupport.h"

namespace {

// The shipped English words: "day" "d", "hour" "h", "min" "m", "minutes" " min", "seconds" " sec".
class TimeHelperTest : public ::testing::Test {
protected:
    TimeHelperTest() { Launch(); }
    ~TimeHelperTest() override {
        world.reset();
        engine::Clock::Set(nullptr);
    }
    // Starts afresh and may be called again within a case. The language is set before
    // LocalizationManager is made, so the manager finds English in place.
    void Launch() {
        world.reset();
        world.emplace();
        engine::DeviceFacts::SetLanguage("English");
        Manager<ProviderManager>::Instance();
        Manager<LocalizationManager>::Instance();
    }

    engine::GameEnvironment environment;
    // Optional so that a case can replace the world halfway. It is declared after the environment,
    // which therefore outlives it.
    std::optional<engine::World> world;
};

// The flags choose the fields: minutes and seconds, then hours, then days in front. 90061 is 86400
// + 3600 + 60 + 1, hence 01:01:01:01. Negative counts read as zero, and days run on past a month,
// as in 40:00:00:00.
TEST_F(TimeHelperTest, DigitalCountDowns) {
    struct Case {
        long long seconds;
        bool hours;
        bool days;
        const char* text;
    } cases[] = {
        {0, false, false, "00:00"},
        {-3, true, false, "00:00:00"},
        {0, true, true, "00:00:00:00"},
        {59, false, false, "00:59"},
        {3599, false, false, "59:59"},
        {90061, true, true, "01:01:01:01"},
        {40 * 86400, true, true, "40:00:00:00"},
        {25 * 3600, true, false, "01:00:00"},  // whole days are dropped without days
        {0, false, true, "00:00"},             // days only count together with hours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeHelper::FormatTimeLeftNumber(c.seconds, c.hours, c.days), c.text);
    }
}

// Parts that are zero are left out, seconds are not shown, and zero or negative time gives an
// empty text. 3700 seconds are 1 h 1 min 40 s, so "1h 1m", or "1 1" when not detailed. Turning
// days off drops only the word and keeps the number ("1 1h 1m"), while turning minutes off drops
// the whole part.
TEST_F(TimeHelperTest, WordedTimesLeft) {
    struct Case {
        long long seconds;
        bool detailed, days, hours, minutes;
        const char* text;
    } cases[] = {
        {3700, true, true, true, true, "1h 1m"},
        {3700, false, true, true, true, "1 1"},
        {-5, true, true, true, true, ""},
        {0, true, true, true, true, ""},
        {90061, true, true, true, true, "1d 1h 1m"},
        {90061, true, true, true, false, "1d 1h"},
        {90061, true, false, true, true, "1 1h 1m"},
        {7200, true, true, true, false, "2h"},
        {5 * 3600 + 180, false, true, true, true, "5 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeHelper::FormatTimeLeft(c.seconds, c.detailed, c.days, c.hours, c.minutes), c.text);
    }
    // The short form shows every part, matching the rows above with all flags on.
    EXPECT_EQ(TimeHelper::FormatTimeLeft(90061, true), "1d 1h 1m");
    EXPECT_EQ(TimeHelper::FormatTimeLeft(3700, false), "1 1");
    EXPECT_EQ(TimeHelper::GetChestTypeData(3700), "1h 1m");
    // 75 is 60 + 15. The words bring their own leading space and nothing is put between the parts,
    // so "1 min" and "15 sec" touch.
    EXPECT_EQ(TimeHelper::FormatWithText(75, true), "1 min15 sec");
}

// The result is 86400 minus the local seconds since midnight. At +3 hours, 00:00 UTC is 10800 s
// into the day and leaves 75600; at -5 hours it is 68400 s in and leaves 18000. Exactly at
// midnight a whole day is left, not 0.
TEST_F(TimeHelperTest, MidnightIsTheDevicesLocalMidnight) {
    struct Case {
        long long utc;
        int offset;
        long long left;
    } cases[] = {
        {1767225600, 0, 86400},                                         // 2026-01-01 00:00 UTC
        {1767225600 + 3600, 0, 82800},  {1767225600, 3 * 3600, 75600},  // 03:00 local
        {1767225600, -5 * 3600, 18000},                                 // 19:00 local of the day before
        {1767225600 - 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc);
        engine::Clock::Set(std::make_shared<engine::ManualClock>(c.utc, c.offset));
        Launch();  // the game clock reads the wall clock when it is made
        EXPECT_EQ(TimeHelper::GetMidnightTimeLeft(), c.left);
    }
}

// "month" " mon", "days" " days", "hours" " h".
TEST_F(TimeHelperTest, DateTimeForms) {
    using std::chrono::seconds;
    using DateTime = TimeHelper::DateTime;
    const DateTime march5{seconds((31 + 28 + 4) * 86400LL + 7 * 3600 + 8 * 60 + 9)};  // 1970-03-05 07:08:09
    // Months and days are counted as elapsed, so 5 March gives 2 months and 4 days. The first flag
    // puts words after both of them, the second after the hours; without words a colon separates
    // the parts.
    EXPECT_EQ(TimeHelper::Format(march5, true, true), "2 mon 4 days 07 h 08:09");
    EXPECT_EQ(TimeHelper::Format(march5, false, true), "2:4:07 h 08:09");
    EXPECT_EQ(TimeHelper::Format(march5, false, false), "2:4:07:08:09");
    EXPECT_EQ(TimeHelper::Format(DateTime{seconds(5 * 60 + 3)}, true, true), "05:03");  // nothing before the minutes
    EXPECT_EQ(TimeHelper::FormatNumbers(90061, true), "1:01:01:01");

    // 33 days are the 31 of January plus 2, so 3 February, again shown as 1 month and 2 days
    // elapsed. Here each of the three parts has its own flag. The 59 seconds do not appear, and
    // alone they give an empty text.
    const long long feb3 = (33 * 86400LL + 5 * 3600 + 59) * 1000;  // 0001-02-03 05:00:59
    EXPECT_EQ(TimeHelper::MillisecondsToDate(feb3, true, true, true), "1 mon 2 days 05 h ");
    EXPECT_EQ(TimeHelper::MillisecondsToDate(feb3, false, true, false), "1:2 days 05:");
    EXPECT_EQ(TimeHelper::MillisecondsToDate(59 * 1000, true, true, true), "");

    // The parts are joined with no separator or padding: 1 day, 1 hour, 1 minute and 1 second give
    // "1111".
    EXPECT_EQ(TimeHelper::FormatSimple(90061), "1111");
    // Given a date, this form uses the day of the month: one day after 1 January is the 2nd, hence
    // "2345" and not "1345".
    EXPECT_EQ(TimeHelper::FormatSimple(DateTime{seconds(86400 + 3 * 3600 + 4 * 60 + 5)}), "2345");
    EXPECT_EQ(TimeHelper::Format(seconds(3700), false), "11");
}

TEST_F(TimeHelperTest, DaysBetweenDatesCountWholeDaysFromTheLocalDate) {
    using std::chrono::seconds;
    const auto at = [](long long unixSeconds) { return TimeHelper::DateTime{seconds(unixSeconds)}; };
    for (int offset : {0, 3 * 3600}) {
        SCOPED_TRACE(offset);
        engine::Clock::Set(std::make_shared<engine::ManualClock>(1767225600, offset));  // 2026-01-01, 00:00 or 03:00
        // Part days are cut toward zero: 2.5 days ahead counts as 2, 23 hours as 0, and 36 hours
        // back, -1.5 days, as -1 and not -2. Both offsets fall on the same local date, so the
        // answers agree.
        EXPECT_EQ(TimeHelper::GetDaysBetweenDates(at(1767225600 + 2 * 86400 + 12 * 3600)), 2);
        EXPECT_EQ(TimeHelper::GetDaysBetweenDates(at(1767225600 + 23 * 3600)), 0);
        EXPECT_EQ(TimeHelper::GetDaysBetweenDates(at(1767225600 - 36 * 3600)), -1);
    }
}

}  // namespace
