#pragma once

#include <string_view>

/// The publisher SDK's hooks that the game reaches.
namespace Ruskel {
inline constexpr std::string_view Version = "1.5.0";
/// A notification time of this text (any case) schedules nothing.
inline constexpr std::string_view SkipTag = "skip";

/// The SDK's log hook; does nothing.
inline void WriteLogMessage(std::string_view) {}
}  // namespace Ruskel
