/*
 * Turns second counts and date-times into display text, and works out the time left until a given
 * end or local midnight. Durations go through Split and date-times through FieldsOf, and the
 * resulting numbers are then joined with unit words from the localisation manager. Time left is
 * measured from NowUnixSeconds, while GetDaysBetweenDates reads the engine clock directly.
 */
#include "game/core/time/TimeHelper.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/time/TimeManager.h"

namespace {

constexpr long long Day = 86400;

struct Parts {
    long long Days;
    long long Hours;
    long long Minutes;
    long long Seconds;
};

// Days are not wrapped, the other parts are: 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds.
// A negative count would give negative parts, so each caller returns early or clamps to zero
// first.
Parts Split(long long seconds) { return {seconds / Day, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60}; }

// Gives an empty word when it is not wanted or no localisation manager exists, so the numbers
// still appear without units.
std::string Word(const char* key, bool shown = true) {
    if (!shown) return {};
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    return localization ? localization->GetLocaleWithoutFont(key) : std::string();
}

std::string Two(long long value) {
    // Room for the longest long long, 20 characters with its sign, and the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

std::string Pair(long long first, const std::string& firstWord, long long second, const std::string& secondWord) {
    return std::to_string(first) + firstWord + " " + std::to_string(second) + secondWord;
}

// The calendar fields of a date-time.
struct Fields {
    long long Month, Day, Hour, Minute, Second;
};

Fields FieldsOf(TimeHelper::DateTime dateTime) {
    using namespace std::chrono;
    // floor goes to the earlier day, also before 1970, so the time of day stays non-negative: one
    // second before the epoch is 31 December, 23:59:59.
    const sys_days day = floor<days>(dateTime);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{dateTime - day};
    return {static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
            clock.minutes().count(), clock.seconds().count()};
}

// A month or day count: "{n}{word} " annotated, else "{n}:"; nothing for none.
std::string DatePart(long long count, const char* key, bool annotated) {
    if (count <= 0) return {};
    return std::to_string(count) + (annotated ? Word(key) + " " : std::string(":"));
}

std::string HourPart(long long hour, bool annotated) {
    if (hour <= 0) return {};
    return Two(hour) + (annotated ? Word("hours") + " " : std::string(":"));
}

long long NowUnixSeconds() {
    // Without a time manager the engine's own clock answers, so the formatters work in either
    // case.
    if (TimeManager* clock = Manager<TimeManager>::Instance()) return clock->NowUnixSeconds();
    return engine::Clock::Current().UtcNowSeconds();
}

}  // namespace

std::string TimeHelper::FormatTimeLeftNumber(long long timeLeft, bool showHour, bool showDays) {
    // The zero text has as many fields as the normal one, down to "00:00" when hours are off.
    if (timeLeft <= 0) return std::string(showHour ? (showDays ? "00:00:" : "00:") : "") + "00:00";
    const Parts t = Split(timeLeft);
    std::string text = Two(t.Minutes) + ":" + Two(t.Seconds);
    // Without hours, days are left out too and minutes wrap at the hour: 3725 gives "02:05", but
    // "01:02:05" with hours.
    if (!showHour) return text;
    text = Two(t.Hours) + ":" + text;
    return showDays ? Two(t.Days) + ":" + text : text;
}

std::string TimeHelper::FormatTimeLeft(long long timeLeft, bool detailed, bool days, bool hours, bool minutes) {
    if (timeLeft <= 0) return {};
    const Parts t = Split(timeLeft);
    // The days and hours flags decide only whether the unit word appears; the numbers stay. The
    // minutes flag removes its number as well.
    const std::string dayWord = Word("day", detailed && days);
    const std::string hourWord = Word("hour", detailed && hours);
    const std::string minuteWord = Word("min", detailed && minutes);
    if (t.Days >= 1) {
        const std::string text = Pair(t.Days, dayWord, t.Hours, hourWord);
        return minutes ? text + " " + std::to_string(t.Minutes) + minuteWord : text;
    }
    return minutes ? Pair(t.Hours, hourWord, t.Minutes, minuteWord) : std::to_string(t.Hours) + hourWord;
}

std::string TimeHelper::FormatTimeLeft(long long timeLeft, bool detailed) {
    if (timeLeft <= 0) return {};
    const Parts t = Split(timeLeft);
    const std::string hourMinute =
        Pair(t.Hours, Word("hour_short", detailed), t.Minutes, Word("minute_short", detailed));
    // Days appear only from one full day on: without words, 93784 gives "1 2 3" and 3725 gives "1
    // 2".
    if (t.Days >= 1) return std::to_string(t.Days) + Word("day_short", detailed) + " " + hourMinute;
    return hourMinute;
}

std::string TimeHelper::GetBuffTimeLeft(long long timeEnd) {
    // timeEnd is in Unix seconds. The two largest units that matter are shown: 3725 seconds left
    // give hours and minutes, 125 give 2 minutes and 5 seconds.
    const long long left = timeEnd - NowUnixSeconds();
    engine::Log::Info(std::to_string(left));
    if (left <= 0) return {};
    const Parts t = Split(left);
    if (t.Days >= 1) return Pair(t.Days, Word("day_short"), t.Hours, Word("hour_short"));
    if (t.Hours >= 1) return Pair(t.Hours, Word("hour_short"), t.Minutes, Word("minute_short"));
    return Pair(t.Minutes, Word("minute_short"), t.Seconds, Word("second_short"));
}

std::string TimeHelper::GetBuffTimeLeftWithMinutes(long long timeEnd) {
    const long long left = timeEnd - NowUnixSeconds();
    if (left <= 0) return {};
    const Parts t = Split(left);
    // From one day on there are three numbers, with minutes added; below that the units are chosen
    // as in GetBuffTimeLeft.
    if (t.Days >= 1)
        return Pair(t.Days, Word("day_short"), t.Hours, Word("hour_short")) + " " + std::to_string(t.Minutes) +
               Word("minute_short");
    if (t.Hours >= 1) return Pair(t.Hours, Word("hour_short"), t.Minutes, Word("minute_short"));
    return Pair(t.Minutes, Word("minute_short"), t.Seconds, Word("second_short"));
}

std::string TimeHelper::GetChestTypeData(long long timeLeft) {
    // Negative time counts as zero, so the result is never empty: it reads as 0 hours and 0
    // minutes.
    const Parts t = Split(timeLeft < 0 ? 0 : timeLeft);
    if (t.Days >= 1) return Pair(t.Days, Word("day_short"), t.Hours, Word("hour_short"));
    return Pair(t.Hours, Word("hour_short"), t.Minutes, Word("minute_short"));
}

std::string TimeHelper::Format(std::chrono::seconds duration, bool detailed) {
    const long long total = duration.count() < 0 ? 0 : duration.count();
    const Parts t = Split(total);
    // Without `detailed` the numbers stand alone, run together as in the simple forms.
    auto unit = [&](long long first, const char* firstKey, long long second, const char* secondKey) {
        return std::to_string(first) + Word(firstKey, detailed) + std::to_string(second) + Word(secondKey, detailed);
    };
    // Each limit belongs to the larger unit: 59 is seconds alone, while 60 is 1 minute and 0
    // seconds, "10" without words.
    if (total < 60) return std::to_string(total) + Word("seconds", detailed);
    if (total < 3600) return unit(t.Minutes, "minutes", t.Seconds, "seconds");
    if (total < Day) return unit(t.Hours, "hours", t.Minutes, "minutes");
    return unit(t.Days, "days", t.Hours, "hours");
}

std::string TimeHelper::FormatWithText(int totalSeconds, bool detailed) {
    return Format(std::chrono::seconds(totalSeconds), detailed);
}

std::string TimeHelper::Format(DateTime dateTime, bool dayAnnotation, bool hourAnnotation) {
    const Fields f = FieldsOf(dateTime);
    // Month and day lose one because the date is read as time elapsed since 1 January, where both
    // start at 1. Thus 2 January 02:03:04 gives "1:02:03:04" without words, and zero month, day or
    // hour parts vanish while minutes and seconds stay.
    return DatePart(f.Month - 1, "month", dayAnnotation) + DatePart(f.Day - 1, "days", dayAnnotation) +
           HourPart(f.Hour, hourAnnotation) + Two(f.Minute) + ":" + Two(f.Second);
}

std::string TimeHelper::FormatNumbers(long long totalSeconds, bool) {
    // The count becomes a date-time from 1 January 1970, so a count of zero shows as "00:00".
    return Format(DateTime(std::chrono::seconds(totalSeconds)), false, false);
}

std::string TimeHelper::MillisecondsToDate(long long totalMilliseconds, bool withMonth, bool withDays, bool withHour) {
    using namespace std::chrono;
    // Starting on 1 January makes zero milliseconds give no month, day or hour part, hence an
    // empty string.
    const DateTime start = sys_days{year{1} / January / 1};
    const Fields f = FieldsOf(start + floor<seconds>(milliseconds(totalMilliseconds)));
    return DatePart(f.Month - 1, "month", withMonth) + DatePart(f.Day - 1, "days", withDays) +
           HourPart(f.Hour, withHour);
}

int TimeHelper::GetDaysBetweenDates(DateTime date) {
    using namespace std::chrono;
    const engine::Clock& clock = engine::Clock::Current();
    const DateTime localNow{seconds(clock.UtcNowSeconds() + clock.LocalOffsetSeconds())};
    // Counting from local midnight makes the result independent of the present hour: a date at
    // 18:00 today gives 0, and one at 06:00 tomorrow gives 1.
    const DateTime today = floor<days>(localNow);
    return static_cast<int>(duration_cast<days>(date - today).count());
}

std::string TimeHelper::FormatSimple(long long totalSeconds) {
    const Parts t = Split(totalSeconds < 0 ? 0 : totalSeconds);
    // Nothing separates or pads the numbers: 93784 gives "1234".
    return std::to_string(t.Days) + std::to_string(t.Hours) + std::to_string(t.Minutes) + std::to_string(t.Seconds);
}

std::string TimeHelper::FormatSimple(DateTime dateTime) {
    const Fields f = FieldsOf(dateTime);
    // The day is the day of the month, not an elapsed count: 2 January 02:03:04 gives "2234".
    return std::to_string(f.Day) + std::to_string(f.Hour) + std::to_string(f.Minute) + std::to_string(f.Second);
}

long long TimeHelper::GetMidnightTimeLeft() {
    const long long local = NowUnixSeconds() + engine::Clock::Current().LocalOffsetSeconds();
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -3600 becomes 82800, leaving 3600 seconds. The result runs from 1 to 86400, a
    // full day at midnight itself.
    const long long sinceMidnight = ((local % Day) + Day) % Day;
    return Day - sinceMidnight;
}
