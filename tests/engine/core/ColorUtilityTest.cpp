/*
 * Runs a table of strings through the HTML colour parser and compares the result, the four
 * channels included, for accepted and refused input.
 */
#include "engine/core/math/ColorUtility.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorUtilityTest, ReadsHtmlHexInItsFourLengthsAndBasicNamesAndRejectsTheRest) {
    struct Case {
        const char* html;
        bool ok;
        Color expected;
    };
    // Short forms double their digits: the last 8 of #0F08 becomes 0x88, an alpha of 136/255 or
    // about 0.533.
    const Case cases[] = {
        {"#F2545B", true, Color(0xF2 / 255.0f, 0x54 / 255.0f, 0x5B / 255.0f, 1)},
        {"#f2545b80", true, Color(0xF2 / 255.0f, 0x54 / 255.0f, 0x5B / 255.0f, 0x80 / 255.0f)},
        {"#0F0", true, Color(0, 1, 0, 1)},
        {"#0F08", true, Color(0, 1, 0, 0x88 / 255.0f)},
        {"red", true, Color::Red()},
        {"F2545B", false, {}},
        {"#F2545", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
        {"#F2545B00FF", false, {}},
    };
    for (const Case& c : cases) {
        // Starts from a colour no case expects, so a refused string that still wrote to its output
        // would show.
        Color color(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.html, color), c.ok) << c.html;
        const Color want = c.ok ? c.expected : Color(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_NEAR(color.r, want.r, 1e-5f) << c.html;
        EXPECT_NEAR(color.g, want.g, 1e-5f) << c.html;
        EXPECT_NEAR(color.b, want.b, 1e-5f) << c.html;
        EXPECT_NEAR(color.a, want.a, 1e-5f) << c.html;
    }
}

}  // namespace
}  // namespace engine
