#pragma once

#include <string>

/// The short texts of durations that timers, offers and windows show, with unit words in the
/// current language. Durations are whole seconds, broken into days (unbounded), hours,
/// minutes and seconds. Main thread only.
class TimeHelper {
public:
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
    /// The total seconds, or the two largest units, with their words ("seconds", "minutes", ...).
    static std::string FormatWithText(int totalSeconds, bool detailed);
    /// Seconds from now until the next local midnight of the device: the daily reset point.
    static long long GetMidnightTimeLeft();
};
