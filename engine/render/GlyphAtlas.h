#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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
/// one lookup and no allocation.
class GlyphAtlas {
public:
    /// Glyphs are rasterised at most this large; larger text is drawn from them, scaled up.
    static constexpr int MaxPixelSize = 128;

    /// The atlas of `fontFile` at `pixelSize` (capped at MaxPixelSize, logged once), made on
    /// first use; null (logged once) when the font cannot be read.
    static GlyphAtlas* For(const std::string& fontFile, int pixelSize);

    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Null for a glyph the font lacks or that does not fit the atlas (logged once per atlas);
    /// either is remembered, so it is never rasterised again.
    const Glyph* Get(char32_t character);
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    /// The size the glyphs were rasterised at, which may be below the size asked for.
    int PixelSize() const { return _pixelSize; }

private:
    GlyphAtlas(void* face, int pixelSize);

    const Glyph* Rasterise(char32_t character);
    /// Where a glyph of this size would go; false when the atlas has no room for it.
    bool FindRoom(int width, int height, int& x, int& y) const;

    void* _face;  // FT_Face
    int _pixelSize;
    int _side;  // the texture is square
    std::shared_ptr<Texture2D> _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_set<char32_t> _missing;
    // Shelf packing: glyphs fill rows left to right; a row is as tall as its tallest glyph.
    int _penX = 1, _penY = 1, _rowHeight = 0;
    bool _toldNoRoom = false;
};

}  // namespace engine
