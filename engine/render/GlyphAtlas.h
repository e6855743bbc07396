#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/CharTable.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Where a rasterised glyph lies in its atlas and how it sits on the baseline, in pixels.
struct Glyph {
    Rect Uv;
    /// From the pen on the baseline to the bitmap's bottom-left corner (y up).
    Vector2 Offset;
    Vector2 Size;
    float Advance = 0;
};

/// Glyphs of one font at one pixel size, rasterised by FreeType on first use into a shared
/// white texture whose alpha is the coverage. A known glyph, or one known not to be had, costs
/// one lookup and no allocation; so does a new glyph of a block of characters met before (the
/// other digits once one is drawn).
class GlyphAtlas {
public:
    /// Glyphs are rasterised at most this large; larger text is drawn from them, scaled up.
    static constexpr int MaxPixelSize = 128;
    /// Text up to this size gets glyphs of its own size; larger text climbs a ladder.
    static constexpr int LadderStart = 16;
    /// An atlas no text has drawn from for this many frames is freed.
    static constexpr long long UnusedFrames = 600;

    /// The size glyphs for text of `pixelSize` are rasterised at: the size itself up to
    /// LadderStart, then the next rung of a ladder of quarter octaves up to MaxPixelSize (16, 19,
    /// 23, 27, 32, 38, 45, 54, 64, 76, 91, 108, 128), drawn scaled down to size. Text under a
    /// scale animation so passes through a few atlases, not one per pixel.
    static int AtlasPixelSize(int pixelSize);

    /// The atlas of `fontFile` for text of `pixelSize` (see AtlasPixelSize; beyond MaxPixelSize
    /// logged once), made on first use; null (logged once) when the font cannot be read.
    static GlyphAtlas* For(const std::string& fontFile, int pixelSize);
    /// How many atlases are alive, and the bytes of their textures.
    static int LiveCount();
    static long long LiveBytes();

    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Null for a glyph the font lacks or that does not fit the atlas (logged once per atlas);
    /// either is remembered, so it is never rasterised again.
    const Glyph* Get(char32_t character);
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    /// The size the glyphs were rasterised at, which may be below the size asked for.
    int PixelSize() const { return _pixelSize; }
    /// The frame count at which text last drew from it.
    long long LastUsed() const { return _lastUsed; }

private:
    GlyphAtlas(void* face, int pixelSize);

    const Glyph* Rasterise(char32_t character);
    /// Where a glyph of this size would go; false when the atlas has no room for it.
    bool FindRoom(int width, int height, int& x, int& y) const;

    void* _face;  // FT_Face
    int _pixelSize;
    int _side;  // the texture is square
    std::shared_ptr<Texture2D> _texture;
    struct Slot {
        enum class State : unsigned char { Unknown, Had, Missing } Is = State::Unknown;
        Glyph Made;
    };
    CharTable<Slot> _glyphs;
    // Shelf packing: glyphs fill rows left to right; a row is as tall as its tallest glyph.
    int _penX = 1, _penY = 1, _rowHeight = 0;
    bool _toldNoRoom = false;
    long long _lastUsed = 0;  // frame count
};

}  // namespace engine
