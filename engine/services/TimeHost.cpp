/*
 * Answers a simulated request with a date header and converts between that header's text and Unix
 * seconds. RequestDateHeader journals the request, then either throws or returns the configured
 * text, falling back to the current clock passed through FormatDate. ParseDate is the strict
 * inverse of FormatDate for four-digit years.
 */
#include "engine/services/TimeHost.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/services/ServicesJournal.h"
#include "engine/services/ServicesSettings.h"

namespace engine {
namespace {

constexpr std::string_view Service = "timeHost";
// Sunday comes first because both conversions match these positions with the weekday's C encoding,
// where Sunday is 0.
constexpr const char* DayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The three-letter English name's index in `names`, or -1.
template <size_t N>
int IndexOf(const char* const (&names)[N], std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::optional<long long> TimeHost::ParseDate(std::string_view text) {
    // W and N: the letters of the day's and the month's names; D: a digit.
    constexpr std::string_view Pattern = "WWW, DD NNN DDDD DD:DD:DD GMT";
    if (text.size() != Pattern.size()) return std::nullopt;
    for (size_t i = 0; i < Pattern.size(); ++i) {
        const char p = Pattern[i];
        // Digits and punctuation are checked here; the letters of the names pass for now and are
        // matched, case included, through IndexOf below.
        if (p == 'D' ? !(text[i] >= '0' && text[i] <= '9') : (p != 'W' && p != 'N' && text[i] != p))
            return std::nullopt;
    }
    // Needs no digit check of its own, since the pattern has already proved these positions.
    auto number = [&](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int weekday = IndexOf(DayNames, text.substr(0, 3));
    const int month = IndexOf(MonthNames, text.substr(8, 3));
    const int hour = number(17, 2), minute = number(20, 2), second = number(23, 2);
    // A leap second written as 60 is rejected too.
    if (weekday < 0 || month < 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{number(12, 4)}, std::chrono::month{static_cast<unsigned>(month + 1)},
                              day{static_cast<unsigned>(number(5, 2))}};
    // Catches days the month does not have, such as 30 Feb, before the conversion to a day count.
    if (!date.ok()) return std::nullopt;
    const sys_days days{date};
    if (std::chrono::weekday{days}.c_encoding() != static_cast<unsigned>(weekday)) return std::nullopt;
    // "Fri, 02 Jan 1970 01:00:00 GMT" is day 1 plus one hour: 86400 + 3600 = 90000.
    return static_cast<long long>(days.time_since_epoch().count()) * 86400LL + hour * 3600 + minute * 60 + second;
}

std::string TimeHost::FormatDate(long long unixSeconds) {
    using namespace std::chrono;
    const sys_seconds time{seconds{unixSeconds}};
    // Rounds down even before 1970, which keeps the time of day from going negative: -1 gives
    // "Wed, 31 Dec 1969 23:59:59 GMT".
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02u %s %04d %02d:%02d:%02d GMT", DayNames[weekday{day}.c_encoding()],
                  static_cast<unsigned>(date.day()), MonthNames[static_cast<unsigned>(date.month()) - 1],
                  static_cast<int>(date.year()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return text;
}

std::string TimeHost::RequestDateHeader() {
    const Json& settings = ServicesSettings::Section(Service);
    ServicesJournal::Record(Service, "request");
    if (!ServicesSettings::Flag(settings, "reachable", true)) {
        // Journalled before the throw, so the failed request leaves its answer in the record too.
        ServicesJournal::Record(Service, "unreachable");
        throw std::runtime_error("The time host cannot be reached");
    }
    // A configured text is returned as it stands, without a check of its form, so a caller may get
    // one that ParseDate rejects.
    std::string date = ServicesSettings::Text(settings, "date", "");
    if (date.empty()) date = FormatDate(Clock::Current().UtcNowSeconds());
    ServicesJournal::Record(Service, "answer", {{"date", date}});
    return date;
}

}  // namespace engine
