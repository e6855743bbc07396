/*
 * Remembers when the application was first launched and compares it with the current launch.
 * Start() keeps the object across scene loads and runs RetentionEvent(), which reads the stored
 * date through ParseLocal() or writes a new one through FormatLocal(). The two conversions are a
 * pair: the parser accepts the fixed 25-character layout that the formatter writes, so a change to
 * one needs the same change in the other.
 */
#include "game/services/publisher/OpenEventScript.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// Rounds down where plain division rounds towards zero: -1 over 86400 gives -1, not 0, so a time
// before the epoch falls on the previous day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

void OpenEventScript::Start() {
    engine::Log::Info("[Ruskel SDK] App open event tracked");
    engine::DontDestroyOnLoad(&GetGameObject());
    RetentionEvent();
}

void OpenEventScript::RetentionEvent() {
    const engine::Clock& clock = engine::Clock::Current();
    const std::int64_t now = clock.UtcNowSeconds();
    std::optional<std::int64_t> launch = ParseLocal(engine::PreferenceStore::GetString(LaunchDateKey));
    if (!launch) {
        // First launch, or a date no build can read: this launch becomes the first.
        engine::PreferenceStore::SetString(LaunchDateKey, FormatLocal(now, clock.LocalOffsetSeconds()));
        engine::PreferenceStore::Save();
        launch = now;
    }
    // Both values are UTC seconds, so a changed time zone does not alter the difference. An
    // elapsed 90000 seconds counts as day 1, while 172800 is day 2 and logs nothing.
    const std::int64_t elapsed = now - *launch;
    // Whole days, truncated towards zero.
    if (elapsed / SecondsPerDay == 1) engine::Log::Info("[Ruskel SDK] Retention event tracked");
}

std::string OpenEventScript::FormatLocal(std::int64_t utcSeconds, int offsetSeconds) {
    using namespace std::chrono;
    const std::int64_t local = utcSeconds + offsetSeconds;
    const std::int64_t days = FloorDiv(local, SecondsPerDay);
    const std::int64_t inDay = local - days * SecondsPerDay;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    // The sign is printed separately, so the minutes are taken from the absolute value: -12600
    // seconds gives 210 minutes, printed as "-03:30".
    const int offsetMinutes = std::abs(offsetSeconds) / 60;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60),
                  offsetSeconds < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
    return text;
}

std::optional<std::int64_t> OpenEventScript::ParseLocal(std::string_view text) {
    using namespace std::chrono;
    if (text.size() != 25) return std::nullopt;
    const std::string copy(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, oh = 0, om = 0, consumed = 0;
    char sign = 0;
    // The %n at the end stores the characters read but is not counted in the result, so nine
    // conversions are expected, and the position must be the end of the text.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &sign, &oh, &om,
                    &consumed) != 9 ||
        consumed != 25)
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // date.ok() refuses days that the calendar lacks, such as 30 February.
    if (!date.ok() || h > 23 || mi > 59 || s > 59 || (sign != '+' && sign != '-') || oh > 14 || om > 59)
        return std::nullopt;
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    const std::int64_t offset = (sign == '-' ? -1 : 1) * (oh * 3600 + om * 60);
    // Subtracting the offset turns local time into UTC: 01:00 at +02:00 is 23:00 of the day
    // before.
    return days * SecondsPerDay + h * 3600 + mi * 60 + s - offset;
}
