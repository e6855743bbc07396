/*
 * Changes case by decoding UTF-8 into code points, mapping each one and encoding it again. Lower
 * and Upper share that walk and differ only in the mapping function.
 */
#include "game/core/localization/TextCase.h"

#include "engine/ui/RichText.h"

namespace {

char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // 0xD7 is the multiplication sign, which sits among the letters but has no case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    // This Cyrillic block lies 0x50 below its small letters, not 0x20: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

template <class Map>
std::string Transform(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
        // character.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) {  // not UTF-8: keep the byte
            out += text[i++];
            continue;
        }
        // The mask keeps the lead byte's payload. For the bytes D0 96 it leaves 0x10, and the next
        // byte's six bits make 0x416, which Lower maps to 0x436.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        engine::RichText::AppendUtf8(out, map(c));
        i += length;
    }
    return out;
}

}  // namespace

std::string TextCase::Lower(std::string_view text) { return Transform(text, ToLower); }
std::string TextCase::Upper(std::string_view text) { return Transform(text, ToUpper); }
