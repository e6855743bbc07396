#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* Font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(GlyphAtlasTest, RasterisesEachGlyphOnceIntoItsOwnPlace) {
    GlyphAtlas* atlas = GlyphAtlas::For(Font, 32);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(GlyphAtlas::For(Font, 32), atlas);
    EXPECT_NE(GlyphAtlas::For(Font, 16), atlas);
    const Glyph* a = atlas->Get(U'A');
    const Glyph* g = atlas->Get(U'g');
    ASSERT_TRUE(a && g);
    EXPECT_EQ(atlas->Get(U'A'), a);
    EXPECT_GT(a->Advance, 15);
    EXPECT_GT(a->Size.y, 15);
    EXPECT_NEAR(a->Offset.y, 0, 1);  // sits on the baseline
    EXPECT_LT(g->Offset.y, -3);      // the descender goes below it
    EXPECT_FALSE(a->Uv.Overlaps(g->Uv));
    // Coverage lands in the atlas: the middle of the A's crossbar row has ink somewhere.
    const Texture2D& texture = *atlas->Texture();
    int inked = 0;
    for (int y = 0; y < static_cast<int>(a->Size.y); ++y)
        for (int x = 0; x < static_cast<int>(a->Size.x); ++x)
            inked += texture.GetPixel(static_cast<int>(a->Uv.x * 512) + x, static_cast<int>(a->Uv.y * 512) + y).a > 128;
    EXPECT_GT(inked, 40);
    const Glyph* space = atlas->Get(U' ');
    ASSERT_TRUE(space);
    EXPECT_GT(space->Advance, 5);
}

TEST(GlyphAtlasTest, AnUnreadableFontIsLoggedOnce) {
    LogCapture log;
    EXPECT_FALSE(GlyphAtlas::For("/nonexistent/font.ttf", 12));
    EXPECT_FALSE(GlyphAtlas::For("/nonexistent/font.ttf", 14));
    EXPECT_EQ(log.Count("font.ttf"), 1);
}

}  // namespace
}  // namespace engine
