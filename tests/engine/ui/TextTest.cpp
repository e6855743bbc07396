/*
 * Checks how text is measured, wrapped and stripped of its tags. The fixture gives each test a
 * text of font size 20 and a font to ask for advances, kerning and line height at that same size,
 * so expected widths are summed from glyph metrics and not written as fixed numbers. Rich text is
 * checked through both the text component and the RichText helpers.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class TextTest : public testing::UiFixture {
protected:
    TextTest() {
        text = GameObject::Create("text")->AddComponent<Text>();
        text->SetFontSize(20);
        font = Font::Load("");
    }
    Text* text = nullptr;
    std::shared_ptr<Font> font;
};

TEST_F(TextTest, DefaultFontGivesRealMetrics) {
    ASSERT_TRUE(font->IsValid());
    // Fails for a font that gives each character the same width.
    EXPECT_GT(font->Advance('W', 20), font->Advance('i', 20));
    EXPECT_NEAR(font->Advance('W', 40), 2 * font->Advance('W', 20), 1.0f);
    EXPECT_GT(font->LineHeight(20), 20.0f);
}

TEST_F(TextTest, PreferredSizeMeasuresLinesWithoutTags) {
    text->SetText("ab\nabab");
    const float ab = font->Advance('a', 20) + font->Advance('b', 20) + font->Kerning('a', 'b', 20);
    // The longer line, "abab", sets the width: two "ab" pairs and the kerning where they meet.
    EXPECT_NEAR(text->PreferredWidth(), 2 * ab + font->Kerning('b', 'a', 20), 0.01f);
    EXPECT_NEAR(text->PreferredHeight(), 2 * font->LineHeight(20), 0.01f);

    text->SetText("<color=#FF0000>ab</color>\nabab");
    EXPECT_NEAR(text->PreferredWidth(), 2 * ab + font->Kerning('b', 'a', 20), 0.01f);
    text->SetRichText(false);
    // The tags now count as text, so the first line is 25 characters long.
    EXPECT_GT(text->PreferredWidth(), 3 * ab);
}

TEST_F(TextTest, WrapsAtSpacesToItsWidth) {
    text->SetText("one two three");
    const float oneTwo = text->PreferredWidth() - font->Advance(' ', 20);
    // Too narrow for the whole text but wide enough for "one two", so "three" alone moves to a
    // second line.
    text->Rect().SetSizeDelta({oneTwo * 0.75f, 100});
    EXPECT_EQ(text->LineCount(), 2);
    text->SetWordWrap(false);
    EXPECT_EQ(text->LineCount(), 1);
}

TEST_F(TextTest, ColourTagsAndVisibleCharacters) {
    text->SetText("a<color=#00FF00>bc</color>d<b>e</b><unknown>");
    const std::vector<RichGlyph>& glyphs = text->Glyphs();
    // Known tags vanish and an unknown one stays as text. Glyph indices count visible characters,
    // so 1 and 2 are the coloured "bc".
    ASSERT_EQ(text->VisibleText(), "abcde<unknown>");
    EXPECT_FALSE(glyphs[0].HasTint);
    EXPECT_TRUE(glyphs[1].HasTint);
    EXPECT_EQ(glyphs[2].Tint, Color(0, 1, 0, 1));
    EXPECT_FALSE(glyphs[3].HasTint);

    text->SetMaxVisibleCharacters(3);
    EXPECT_EQ(text->VisibleText(), "abc");
    EXPECT_EQ(RichText::Utf16Length("h\xC3\xA9llo \xF0\x9F\x98\x80"), 8);  // a surrogate pair counts 2
    EXPECT_EQ(RichText::Strip("<color=red>\xC3\xA9</color>"), "\xC3\xA9");
}

}  // namespace
}  // namespace engine
