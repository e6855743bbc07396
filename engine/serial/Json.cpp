#include "engine/serial/Json.h"

#include <cstddef>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct TextPosition {
    std::size_t Line = 1;
    std::size_t Column = 1;
};

TextPosition PositionOf(std::string_view text, std::size_t offset) {
    TextPosition position;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++position.Line;
            position.Column = 1;
        } else {
            ++position.Column;
        }
    }
    return position;
}

// Offset of the bracket that goes deeper than the limit, or npos. Strings are skipped, so
// brackets inside them do not count; a malformed text is left for the parser to report.
std::size_t FindTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string DescribeParseError(std::string_view source, std::string_view text, std::size_t offset,
                               std::string_view reason) {
    const TextPosition at = PositionOf(text, offset);
    return std::string(source) + ": bad JSON at line " + std::to_string(at.Line) + ", column " +
           std::to_string(at.Column) + ": " + std::string(reason);
}

// The library's message repeats the position and carries an exception id; keep the reason.
std::string_view ReasonOf(std::string_view what) {
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string_view::npos ? 0 : column);
    return colon == std::string_view::npos ? what : what.substr(colon + 2);
}

}  // namespace

bool ParseJson(std::string_view text, std::string_view source, Json& out) {
    std::string error;
    if (ParseJson(text, source, out, error)) return true;
    Log::Error(error);
    return false;
}

bool ParseJson(std::string_view text, std::string_view source, Json& out, std::string& error) {
    out = nullptr;
    if (const std::size_t deep = FindTooDeep(text); deep != std::string_view::npos) {
        error =
            DescribeParseError(source, text, deep, "nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
        return false;
    }
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& failure) {
        // The library counts bytes from 1 and points just past the offending character.
        error = DescribeParseError(source, text, failure.byte > 0 ? failure.byte - 1 : 0, ReasonOf(failure.what()));
    } catch (const std::exception& failure) {
        error = DescribeParseError(source, text, 0, failure.what());
    }
    out = nullptr;
    return false;
}

std::string DumpCompact(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
