#pragma once

#include <string_view>

namespace engine {
class Text;
}

/// Puts the current language's text of `key` into `text`, with the language's font and its
/// outline (or normal) material; nothing for an absent text.
void SetLocalizedText(engine::Text* text, std::string_view key, bool outline = true);
/// The current language's text of `key` with its "{0}" filled by `value`, set as above.
void SetLocalizedFormat(engine::Text* text, std::string_view key, std::string_view value, bool outline = true);
