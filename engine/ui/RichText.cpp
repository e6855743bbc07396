/*
 * Turns UTF-8 text with optional markup into a flat list of coloured characters, and back into
 * UTF-8. Parse does the work in one pass, taking either a whole tag or one decoded character per
 * step; Strip runs it and encodes the result again. Utf16Length decodes the raw string, so markup
 * counts towards its length.
 */
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Decodes one UTF-8 sequence at `i`, moving `i` past it.
char32_t Decode(std::string_view text, size_t& i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    // Number of bytes that follow the lead byte; -1 marks a byte that cannot start a sequence.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text gives up its lead byte alone, so `i` still
    // advances.
    if (extra <= 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return extra == 0 ? lead : 0xFFFD;
    }
    // The mask keeps the lead's payload bits. For C3 A9, C3 & 1F = 3, then 3 << 6 | 29 (hex) gives
    // E9.
    char32_t code = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Stops on the offending byte, which may start a valid character of its own.
            i += static_cast<size_t>(k);
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return code;
}

}  // namespace

void RichText::Parse(std::string_view text, bool rich, std::vector<RichGlyph>& out) {
    out.clear();
    Color stack[8];
    int depth = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                Color color;
                if (tag.starts_with("color=") && Color::FromHtml(tag.substr(6), color)) {
                    // Depth counts on past the eight stored colours so that closing tags still
                    // pair up; deeper text takes the eighth colour.
                    if (depth < 8) stack[depth] = color;
                    ++depth;
                } else if (tag == "/color") {
                    if (depth > 0) --depth;
                } else if (!(tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
                             tag.starts_with("size="))) {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unknown tag gives up just its '<' here, and the scan goes on inside it: "<<b>" shows
        // one '<' and then drops the <b>.
        RichGlyph glyph;
        glyph.Code = Decode(text, i);
        if (depth > 0) {
            glyph.Tint = stack[depth > 8 ? 7 : depth - 1];
            glyph.HasTint = true;
        }
        out.push_back(glyph);
    }
}

std::string RichText::Strip(std::string_view text) {
    std::vector<RichGlyph> glyphs;
    Parse(text, true, glyphs);
    std::string out;
    for (const RichGlyph& glyph : glyphs) AppendUtf8(out, glyph.Code);
    return out;
}

int RichText::Utf16Length(std::string_view text) {
    int length = 0;
    // Code points above FFFF take a surrogate pair, hence two units.
    for (size_t i = 0; i < text.size();) length += Decode(text, i) > 0xFFFF ? 2 : 1;
    return length;
}

// The code's size picks one to four bytes: 20AC takes three, E2 82 AC.
void RichText::AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace engine
