/*
 * Converts between language values and their names through one table whose positions are the
 * enumeration's values. A new enumerator therefore needs its name at the matching position and a
 * larger array size, or both directions give wrong answers.
 */
#include "game/core/localization/SystemLanguage.h"

#include <array>

namespace {
// Indexed by the enumeration's value, which runs from 0 without gaps.
constexpr std::array<std::string_view, 44> Names = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi",      "Unknown",
};
}  // namespace

std::string ToString(SystemLanguage language) {
    const auto index = static_cast<size_t>(language);
    // Values outside the table are written as numbers: 10 gives "English", 44 gives "44".
    return index < Names.size() ? std::string(Names[index]) : std::to_string(static_cast<int>(language));
}

SystemLanguage SystemLanguageFromName(std::string_view name) {
    // The comparison is exact and case-sensitive, so "English" is found at index 10 while
    // "english" falls through to Unknown.
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}
