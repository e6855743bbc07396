#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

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
/// white texture whose alpha is the coverage. A known glyph costs one lookup and no allocation.
class GlyphAtlas {
public:
    /// The atlas of `fontFile` at `pixelSize`, made on first use; null (logged once) when the
    /// font cannot be read.
    static GlyphAtlas* For(const std::string& fontFile, int pixelSize);

    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Null for a glyph that no longer fits (the atlas is full; logged once).
    const Glyph* Get(char32_t character);
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    int PixelSize() const { return _pixelSize; }

private:
    GlyphAtlas(void* face, int pixelSize);

    void* _face;  // FT_Face
    int _pixelSize;
    std::shared_ptr<Texture2D> _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    // Shelf packing: glyphs fill rows left to right; a row is as tall as its tallest glyph.
    int _penX = 1, _penY = 1, _rowHeight = 0;
    bool _full = false;
};

}  // namespace engine
