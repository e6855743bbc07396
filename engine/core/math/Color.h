/*
 * Holds a colour in two forms that convert into each other implicitly: four floats for arithmetic
 * and four bytes for compact storage. Blends and the component-wise operators work on the float
 * form without clamping, so results may leave [0, 1]. Going to bytes clamps and rounds, which
 * makes that the lossy direction. The constants, blends and operators are constexpr, so colours
 * can sit in compile-time tables.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math/Mathf.h"

namespace engine {

/// Linear RGBA in [0, 1] (values beyond are kept). `==` is exact.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default-constructed colour is solid black, not Clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // 0, 1 and 2 select r, g and b; any other index, negative ones included, selects a.
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// A warm yellow, not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8. Alpha is blended like
    // the other channels.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    /// Perceived brightness.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out. A result above 1 means the colour would lose brightness when converted to
    // bytes.
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    /// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...,
    /// any case). Leaves `out` untouched and returns false for anything else.
    static bool FromHtml(std::string_view text, Color& out);
    /// Upper-case "RRGGBB", no '#'.
    std::string ToHtmlRGB() const;
    /// Upper-case "RRGGBBAA", no '#'.
    std::string ToHtmlRGBA() const;

    /// Hue, saturation and value all in [0, 1]; alpha is 1.
    static Color HSVToRGB(float h, float s, float v);
    static void RGBToHSV(Color color, float& h, float& s, float& v);
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Tints channel by channel, alpha too: two colours with alpha 0.5 multiply to alpha 0.25, and
// White() leaves the other operand unchanged.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha is scaled along with the rest, so halving an opaque colour also makes it half transparent.
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, Color c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

/// RGBA in bytes; converts to and from Color (clamped, rounded).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // Deliberately usable as an implicit conversion, so a Color can be passed where a Color32 is
    // expected; anything outside [0, 1] is lost on the way.
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    // Dividing by 255 maps 255 to exactly 1, and ToByte turns the result back into the same byte.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // The cast truncates, so adding 0.5 first rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    // Clamping comes before the cast to keep the value within a byte: 2.0 becomes 1.0, then 255.5,
    // then 255.
    static constexpr std::uint8_t ToByte(float f) {
        return static_cast<std::uint8_t>(Mathf::Clamp01(f) * 255.0f + 0.5f);
    }
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

}  // namespace engine
