#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>
#include <set>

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

TEST(GlyphAtlasTest, TextAboveTheLadderStartSharesAFewSizes) {
    for (int size : {1, 8, 12, 16}) EXPECT_EQ(GlyphAtlas::AtlasPixelSize(size), size);
    std::set<int> sizes;
    for (int size = 63; size <= 84; ++size) {
        const int rung = GlyphAtlas::AtlasPixelSize(size);
        EXPECT_GE(rung, size);  // drawn scaled down, so it stays sharp
        EXPECT_LT(rung, size * 1.2f + 1);
        sizes.insert(rung);
    }
    EXPECT_EQ(sizes, (std::set<int>{64, 76, 91}));
    EXPECT_EQ(GlyphAtlas::AtlasPixelSize(128), 128);
    EXPECT_EQ(GlyphAtlas::AtlasPixelSize(500), 128);
    EXPECT_EQ(GlyphAtlas::For(Font, 70), GlyphAtlas::For(Font, 76));
}

TEST(GlyphAtlasTest, AnUnreadableFontIsLoggedOnce) {
    LogCapture log;
    EXPECT_FALSE(GlyphAtlas::For("/nonexistent/font.ttf", 12));
    EXPECT_FALSE(GlyphAtlas::For("/nonexistent/font.ttf", 14));
    EXPECT_EQ(log.Count("font.ttf"), 1);
}

TEST(GlyphAtlasTest, HugeTextIsRasterisedAtTheCapAndToldOnce) {
    LogCapture log;
    GlyphAtlas* atlas = GlyphAtlas::For(Font, 48 * 450);  // 48 px on a canvas scaled 450 times
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->PixelSize(), GlyphAtlas::MaxPixelSize);
    EXPECT_EQ(GlyphAtlas::For(Font, 100000), atlas);
    const Glyph* w = atlas->Get(U'W');
    ASSERT_TRUE(w);
    EXPECT_LE(w->Size.y, GlyphAtlas::MaxPixelSize * 1.5f);
    EXPECT_LE(log.Count(LogLevel::Warning, "drawn from glyphs of"), 1);  // once for the whole run
}

TEST(GlyphAtlasTest, AGlyphThatDoesNotFitIsRememberedAndToldOnce) {
    GlyphAtlas* atlas = GlyphAtlas::For(Font, GlyphAtlas::MaxPixelSize);
    ASSERT_TRUE(atlas);
    LogCapture log;
    // Every code point gets a glyph (the font's box for what it lacks), until the atlas is full.
    char32_t refused = 0;
    for (char32_t c = U'A'; c < U'A' + 2000 && !refused; ++c)
        if (!atlas->Get(c)) refused = c;
    ASSERT_NE(refused, 0u) << "the atlas never filled";
    for (char32_t c = refused; c < refused + 200; ++c) atlas->Get(c);
    EXPECT_EQ(atlas->Get(refused), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "has no room"), 1);
    EXPECT_TRUE(atlas->Get(U'A'));  // what fitted stays
}

}  // namespace
}  // namespace engine
