/*
 * Converts colours between HTML text, 8-bit channels and hue-saturation-value. Parsing treats text
 * with a leading '#' as hex digits and looks anything else up in a fixed name table; both routes
 * write the result only on success, so the caller's value survives a failed parse. Formatting goes
 * through Color32, so it keeps no more than 8 bits per channel. The HSV pair works on floats, with
 * hue as a fraction of a full turn.
 */
#include "engine/core/math/Color.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// The array size must match the rows: a spare slot would have an empty name, which empty text
// would then match.
constexpr std::array<NamedColor, 23> Names{{
    {"red", {255, 0, 0}},           {"cyan", {0, 255, 255}},    {"blue", {0, 0, 255}},       {"darkblue", {0, 0, 160}},
    {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},  {"yellow", {255, 255, 0}},   {"lime", {0, 255, 0}},
    {"fuchsia", {255, 0, 255}},     {"white", {255, 255, 255}}, {"silver", {192, 192, 192}}, {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},      {"black", {0, 0, 0}},       {"orange", {255, 165, 0}},   {"brown", {165, 42, 42}},
    {"maroon", {128, 0, 0}},        {"green", {0, 128, 0}},     {"olive", {128, 128, 0}},    {"navy", {0, 0, 128}},
    {"teal", {0, 128, 128}},        {"aqua", {0, 255, 255}},    {"magenta", {255, 0, 255}},
}};

// Gives -1 for a non-hex character, which FromHtml tests before combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // std::tolower is undefined for negative values other than EOF, hence the casts to unsigned
    // char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Writes the high four bits first, without a '#': 165 becomes "A5".
std::string ToHex(Color32 c, bool withAlpha) {
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    const std::uint8_t channels[] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        text += Digits[channels[i] >> 4];
        text += Digits[channels[i] & 0xF];
    }
    return text;
}

}  // namespace

bool Color::FromHtml(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        const size_t count = hex.size();
        if (count != 3 && count != 4 && count != 6 && count != 8) return false;
        const bool shortForm = count <= 4;
        // Alpha starts at 255, so the 3 and 6 digit forms come out opaque.
        std::uint8_t channels[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < (shortForm ? count : count / 2); ++i) {
            const int high = HexDigit(hex[shortForm ? i : 2 * i]);
            const int low = HexDigit(hex[shortForm ? i : 2 * i + 1]);
            if (high < 0 || low < 0) return false;
            channels[i] = static_cast<std::uint8_t>(high * 16 + low);  // "#F80" means "#FF8800"
        }
        out = Color32(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    for (const NamedColor& named : Names) {
        if (EqualsIgnoringCase(text, named.name)) {
            out = named.value;
            return true;
        }
    }
    return false;
}

std::string Color::ToHtmlRGB() const { return ToHex(Color32(*this), false); }

std::string Color::ToHtmlRGBA() const { return ToHex(Color32(*this), true); }

// Hue wraps, so 1.25 equals 0.25. For h = 0.5, s = v = 1, the sector is 3 and f is 0, giving (0,
// 1, 1).
Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    const int i = static_cast<int>(sector);
    const float f = sector - static_cast<float>(i);
    // p is the lowest channel; across a sector q falls from v to p while t rises from p to v.
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color color, float& h, float& s, float& v) {
    const float max = color.MaxColorComponent();
    const float min = Mathf::Min(Mathf::Min(color.r, color.g), color.b);
    const float delta = max - min;
    v = max;
    // Black has no maximum to divide by, so its saturation is 0.
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; returning 0 here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (max == color.r) sector = (color.g - color.b) / delta;
    else if (max == color.g) sector = 2.0f + (color.b - color.r) / delta;
    else sector = 4.0f + (color.r - color.g) / delta;
    // The red branch can go negative: (1, 0, 0.5) gives sector -0.5, which wraps to a hue of about
    // 0.917.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
}

}  // namespace engine
