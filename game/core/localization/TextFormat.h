/*
 * Builds the result in one pass over the format, so braces inside an inserted value are not
 * expanded again.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Fills the numbered placeholders of a localised text: "{0}" takes the first value, "{1}"
/// the second; other braces stay as they stand.
inline std::string FormatText(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const size_t close = format.find('}', i + 1);
            // Accepts one or two characters between the braces: "{12}" has a distance of 3 and
            // passes, while "{}" and "{123}" stay as text.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                size_t index = 0;
                bool digits = true;
                for (size_t j = i + 1; j < close; ++j) {
                    if (format[j] < '0' || format[j] > '9') digits = false;
                    else index = index * 10 + static_cast<size_t>(format[j] - '0');
                }
                // A number without a matching value, such as "{2}" with two values, is copied
                // unchanged.
                if (digits && index < values.size()) {
                    out += values.begin()[index];
                    // Moves to the closing brace; the loop's own increment then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}
