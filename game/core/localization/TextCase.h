#pragma once

#include <string>
#include <string_view>

/// Case changes of UTF-8 texts for the scripts the game's fonts carry: ASCII, Latin-1 and
/// Cyrillic letters change, every other character is kept as it is.
struct TextCase {
    static std::string Lower(std::string_view text);
    static std::string Upper(std::string_view text);
};
