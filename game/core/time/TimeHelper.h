#pragma once

#include <chrono>
#include <string>

/// The short texts of durations that timers, offers and windows show, with unit words in the
/// current language. Durations are whole seconds, broken into days (unbounded), hours,
/// minutes and seconds. Main thread only.
class TimeHelper {
public:
    /// A date-time to the second, as its calendar fields read (UTC, or local where said).
    using DateTime = std::chrono::sys_seconds;

    /// A digital count-down: "mm:ss", "hh:mm:ss" with showHour, "dd:hh:mm:ss" with both.
    /// Without showDays the hours are those within the day.
    static std::string FormatTimeLeftNumber(long long timeLeft, bool showHour, bool showDays);
    /// Worded: days, hours and (when `minutes`) minutes, each with its word when `detailed`
    /// and its switch are on; empty for no time left.
    static std::string FormatTimeLeft(long long timeLeft, bool detailed, bool days, bool hours, bool minutes);
    /// Worded with the short unit words: days, hours and minutes; hours and minutes under a day.
    static std::string FormatTimeLeft(long long timeLeft, bool detailed);
    /// The two largest units of the time left until `timeEnd` (Unix seconds); logs the time left.
    static std::string GetBuffTimeLeft(long long timeEnd);
    /// As GetBuffTimeLeft, with minutes after days too and no log line.
    static std::string GetBuffTimeLeftWithMinutes(long long timeEnd);
    /// Days and hours, else hours and minutes; `timeLeft` must not be negative.
    static std::string GetChestTypeData(long long timeLeft);
    /// The total seconds, or the two largest units, with their words ("seconds", "minutes", ...)
    /// when `detailed`; without it the numbers run together.
    static std::string Format(std::chrono::seconds duration, bool detailed);
    static std::string FormatWithText(int totalSeconds, bool detailed);
    /// The months and days past the first of each, the hour when past midnight, then "mm:ss";
    /// with the annotations the parts carry their words ("month", "days"; "hours"), else ":".
    static std::string Format(DateTime dateTime, bool dayAnnotation, bool hourAnnotation);
    /// Format of the date-time `totalSeconds` after the Unix epoch, without annotations;
    /// `detailed` is not read.
    static std::string FormatNumbers(long long totalSeconds, bool detailed);
    /// The month, day and hour parts of Format for the date-time `totalMilliseconds` after
    /// 0001-01-01, each annotated by its own switch; no minutes and seconds.
    static std::string MillisecondsToDate(long long totalMilliseconds, bool withMonth, bool withDays, bool withHour);
    /// Whole days from the device's local date (today, 00:00) to `date`, read as a local
    /// date-time; negative for past dates.
    static int GetDaysBetweenDates(DateTime date);
    /// Days, hours, minutes and seconds of the duration, numbers run together.
    static std::string FormatSimple(long long totalSeconds);
    /// Day of the month, hour, minute and second of the date-time, numbers run together.
    static std::string FormatSimple(DateTime dateTime);
    /// Seconds from now until the next local midnight of the device: the daily reset point.
    static long long GetMidnightTimeLeft();
};
