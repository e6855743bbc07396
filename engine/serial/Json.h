#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Every document keeps its members in the order they were written or read.
using Json = nlohmann::ordered_json;

/// Documents nested deeper than this are refused before they reach the parser.
inline constexpr int MaxJsonDepth = 256;

/// Parses `text` into `out`. Never throws; on failure logs one error naming `source` and the
/// position, leaves `out` null and returns false.
bool ParseJson(std::string_view text, std::string_view source, Json& out);
/// The same without logging: on failure `error` holds the message that would have been logged.
bool ParseJson(std::string_view text, std::string_view source, Json& out, std::string& error);

/// One line, no indentation; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpCompact(const Json& json);

}  // namespace engine
