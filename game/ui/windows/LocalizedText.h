#pragma once

#include <string_view>

namespace engine {
class Text;
}

/// Puts the current language's text of `key` into `text`, with the language's font and outline
/// material; nothing for an absent text.
void SetLocalizedText(engine::Text* text, std::string_view key);
