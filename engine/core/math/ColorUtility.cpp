/*
 * Turns an HTML-style colour string into a Color. The first character picks the path: without '#'
 * the text is lower-cased and looked up by name, with it the hex digits are decoded into channels.
 * The output is assigned only after the whole text has been accepted.
 */
#include "engine/core/math/ColorUtility.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
    static constexpr std::array<std::pair<std::string_view, Color>, 9> Names{{
        {"red", Color::Red()},
        {"green", Color::Green()},
        {"blue", Color::Blue()},
        {"white", Color::White()},
        {"black", Color::Black()},
        {"yellow", Color::Yellow()},
        {"cyan", Color::Cyan()},
        {"magenta", Color(1, 0, 1, 1)},
        {"grey", Color(0.5f, 0.5f, 0.5f, 1)},
    }};
    if (html.empty()) return false;
    if (html[0] != '#') {
        std::string lower(html);
        // tolower is undefined for negative values other than EOF, hence the unsigned char cast.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& [name, value] : Names)
            if (lower == name) {
                color = value;
                return true;
            }
        return false;
    }
    const std::string_view digits = html.substr(1);
    int values[8];
    // The length test must come first: it stops a ninth digit from being written past the array.
    for (size_t i = 0; i < digits.size(); ++i)
        if (i >= 8 || (values[i] = HexDigit(digits[i])) < 0) return false;
    // Alpha keeps this 1 when the text has only 3 or 6 digits.
    float channel[4] = {1, 1, 1, 1};
    if (digits.size() == 3 || digits.size() == 4) {
        // A short digit stands for itself doubled, d * 16 + d: "8" gives 136, the same as "88".
        for (size_t i = 0; i < digits.size(); ++i) channel[i] = static_cast<float>(values[i] * 17) / 255.0f;
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (size_t i = 0; i < digits.size() / 2; ++i)
            channel[i] = static_cast<float>(values[2 * i] * 16 + values[2 * i + 1]) / 255.0f;
    } else {
        return false;
    }
    color = Color(channel[0], channel[1], channel[2], channel[3]);
    return true;
}

}  // namespace engine
