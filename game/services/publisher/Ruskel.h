#pragma once

#include <string_view>

/// The publisher SDK's hooks that the game reaches.
namespace Ruskel {
/// The SDK's log hook; does nothing.
inline void WriteLogMessage(std::string_view) {}
}  // namespace Ruskel
