#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The public web host whose answers carry a standard "date" header, as a local stand-in
/// configured by the "timeHost" section of the services settings: {"reachable": true,
/// "date": "Thu, 01 Jan 2026 00:00:00 GMT"}. Without "date" it answers with the run's clock
/// (UTC, to the second). Each request and its answer are recorded. Main thread only.
class TimeHost {
public:
    /// The "date" header of one blocking request; throws std::runtime_error when the host
    /// cannot be reached.
    static std::string RequestDateHeader();
    /// The header text of a UTC time in Unix seconds ("Thu, 01 Jan 2026 00:00:00 GMT").
    static std::string FormatDate(long long unixSeconds);
    /// The Unix seconds of a header text in that form (English names, "GMT"); nothing when
    /// the text is not in it, names a date that does not exist or the wrong day of the week.
    static std::optional<long long> ParseDate(std::string_view text);
};

}  // namespace engine
