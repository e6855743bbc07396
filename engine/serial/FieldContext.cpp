/*
 * Puts the source and field path in front of each message and counts the errors. ScopedField
 * lengthens the shared path and later cuts it back to the saved length, so scopes must end in
 * reverse order.
 */
#include "engine/serial/FieldContext.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine {

std::string FieldContext::Describe(std::string_view message) const {
    std::string text = Source;
    if (!text.empty()) text += ": ";
    if (!Path.empty()) {
        text += "field '";
        text += Path;
        text += "' ";
    }
    text += message;
    return text;
}

void FieldContext::Error(std::string_view message) {
    // Counted in quiet mode too, where only the first description is kept.
    ++Errors;
    if (!Quiet) Log::Error(Describe(message));
    else if (FirstError.empty()) FirstError = Describe(message);
}

void FieldContext::Warning(std::string_view message) {
    if (!Quiet) Log::Warning(Describe(message));
}

ScopedField::ScopedField(FieldContext& ctx, std::string_view name) : _path(ctx.Path), _length(ctx.Path.size()) {
    // Dots go only between steps: "_a", index 2, then "_b" gives "_a[2]._b".
    if (!_path.empty()) _path += '.';
    _path += name;
}

ScopedField::ScopedField(FieldContext& ctx, std::size_t index) : _path(ctx.Path), _length(ctx.Path.size()) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    _path += '[';
    _path.append(digits, end);
    _path += ']';
}

}  // namespace engine
