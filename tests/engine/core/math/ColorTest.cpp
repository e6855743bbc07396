/*
 * Checks colours as text, as hue, saturation and value, and in arithmetic. Text is compared
 * through Color32, whose byte channels hide the rounding of the float channels, and conversions
 * are run there and back.
 */
#include "engine/core/math/Color.h"

#include <gtest/gtest.h>

#include "tests/engine/core/math/MathExpect.h"

namespace engine {

// Short forms double each digit, so the 8 in #F80 becomes 0x88 = 136. Alpha is 255 when the text
// leaves it out, and letter case does not matter.
TEST(Color, FromHtmlReadsHexAndNames) {
    const std::pair<const char*, Color32> cases[] = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff8000", {255, 128, 0, 255}}, {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"#F80", {255, 136, 0, 255}},    {"#F808", {255, 136, 0, 136}},   {"red", {255, 0, 0, 255}},
        {"White", {255, 255, 255, 255}}, {"grey", {128, 128, 128, 255}},
    };
    for (auto [text, expected] : cases) {
        Color parsed = Color::Clear();
        ASSERT_TRUE(Color::FromHtml(text, parsed)) << text;
        EXPECT_EQ(Color32(parsed), expected) << text;
    }
}

TEST(Color, FromHtmlRejectsMalformedTextAndKeepsTheOutput) {
    const char* bad[] = {"", "#", "FF8000", "#FF800", "#FF80000", "#GG0000", "#12345 ", " #123456", "reddish", "#-12"};
    for (const char* text : bad) {
        // Starts from a colour that is easily told apart, so a failed parse that still wrote to
        // out would show.
        Color out = Color::Magenta();
        EXPECT_FALSE(Color::FromHtml(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, Color::Magenta()) << text;
    }
}

TEST(Color, HtmlTextRoundTrips) {
    const Color c = Color32(0xAB, 0x0C, 0xFF, 0x80);
    EXPECT_EQ(c.ToHtmlRGB(), "AB0CFF");
    EXPECT_EQ(c.ToHtmlRGBA(), "AB0CFF80");
    Color back;
    ASSERT_TRUE(Color::FromHtml("#" + c.ToHtmlRGBA(), back));
    EXPECT_EQ(Color32(back), Color32(c));
    // Out-of-range channels clamp instead of wrapping.
    EXPECT_EQ(Color(2, -1, 0.5f, 1).ToHtmlRGB(), "FF0080");
}

TEST(Color, HsvRoundTrips) {
    // Gray and black have no hue of their own, so they check that the way back does not depend on
    // one.
    const Color colors[] = {Color::Red(), Color(0.2f, 0.6f, 0.4f), Color(0.9f, 0.1f, 0.7f), Color::Gray(),
                            Color::Black()};
    for (Color c : colors) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    // Hue runs from 0 to 1 for the full circle, which puts green at a third.
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::Green());
}

TEST(Color, ArithmeticIsComponentWise) {
    EXPECT_EQ(Color(1, 0.5f, 0.25f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.25f, 0.5f));
    // A factor of 2 is held to 1, so the result stops at white.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
    EXPECT_EQ(Color().a, 1);
    EXPECT_EQ(Color(1, 1, 1).a, 1);
}

}  // namespace engine
