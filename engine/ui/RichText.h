#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"

namespace engine {

/// One shown character of a text, with the colour its tags give it.
struct RichGlyph {
    char32_t Code = 0;
    Color Tint = Color::White();
    /// False: the text's own colour applies.
    bool HasTint = false;
};

/// Rich-text markup: <color=#RRGGBB[AA]> or <color=name> ... </color>, plus <b>, <i> and
/// <size=n> (recognised and dropped here). Anything else, an unknown or unclosed tag
/// included, is shown as it stands.
class RichText {
public:
    /// Decodes UTF-8 (bad bytes become U+FFFD) and, when `rich`, applies the markup.
    static void Parse(std::string_view text, bool rich, std::vector<RichGlyph>& out);
    /// The shown characters as UTF-8.
    static std::string Strip(std::string_view text);
    /// Length in UTF-16 units, as the game counts text length.
    static int Utf16Length(std::string_view text);
    static void AppendUtf8(std::string& out, char32_t code);
};

}  // namespace engine
