#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

/// The publisher SDK's app-open and retention script: keeps the first launch's local time in
/// the preference "LaunchDate" (ISO 8601) and logs a retention line on a launch whole day 1
/// after it. Placed in a scene; survives scene loads.
class OpenEventScript : public engine::Behaviour {
public:
    static constexpr std::string_view LaunchDateKey = "LaunchDate";

    void RetentionEvent();

    /// Local time in seconds since the epoch as "YYYY-MM-DDThh:mm:ss±hh:mm".
    static std::string FormatLocal(std::int64_t utcSeconds, int offsetSeconds);
    /// The UTC seconds such a text names; nothing when it is not one.
    static std::optional<std::int64_t> ParseLocal(std::string_view text);

protected:
    void Start() override;
};
