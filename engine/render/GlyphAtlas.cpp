#include "engine/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int AtlasSize = 512;

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) Log::Error("FreeType cannot start");
        return made;
    }();
    return library;
}

struct Atlases {
    // By font file, then pixel size; found without building a key, so a lookup allocates nothing.
    std::map<std::string, std::map<int, std::unique_ptr<GlyphAtlas>>, std::less<>> ByFont;
    std::map<std::string, bool, std::less<>> Unreadable;
};

Atlases& All() {
    static Atlases atlases;
    return atlases;
}

}  // namespace

GlyphAtlas* GlyphAtlas::For(const std::string& fontFile, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    Atlases& atlases = All();
    if (auto font = atlases.ByFont.find(fontFile); font != atlases.ByFont.end())
        if (auto it = font->second.find(pixelSize); it != font->second.end()) return it->second.get();
    if (atlases.Unreadable.contains(fontFile) || !Library()) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), fontFile.c_str(), 0, &face) != 0) {
        atlases.Unreadable[fontFile] = true;
        Log::Warning("Font '" + fontFile + "' cannot be read");
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    auto atlas = std::unique_ptr<GlyphAtlas>(new GlyphAtlas(face, pixelSize));
    return atlases.ByFont[fontFile].emplace(pixelSize, std::move(atlas)).first->second.get();
}

GlyphAtlas::GlyphAtlas(void* face, int pixelSize)
    : _face(face), _pixelSize(pixelSize), _texture(std::make_shared<Texture2D>(AtlasSize, AtlasSize, Color32(255, 255, 255, 0))) {
    _texture->Name = "Glyphs";
    _glyphs.reserve(128);
}

GlyphAtlas::~GlyphAtlas() { FT_Done_Face(static_cast<FT_Face>(_face)); }

const Glyph* GlyphAtlas::Get(char32_t character) {
    if (auto it = _glyphs.find(character); it != _glyphs.end()) return &it->second;
    FT_Face face = static_cast<FT_Face>(_face);
    if (FT_Load_Char(face, character, FT_LOAD_RENDER) != 0) return nullptr;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    if (_penX + width + 1 > AtlasSize) {
        _penX = 1;
        _penY += _rowHeight + 1;
        _rowHeight = 0;
    }
    if (_penY + height + 1 > AtlasSize) {
        if (!_full) Log::Warning("The glyph atlas at " + std::to_string(_pixelSize) + " px is full");
        _full = true;
        return nullptr;
    }
    // FreeType's rows run top down; the texture's bottom up.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char coverage = bitmap.buffer[y * bitmap.pitch + x];
            _texture->SetPixel(_penX + x, _penY + (height - 1 - y), {255, 255, 255, coverage});
        }
    _texture->Apply();
    Glyph glyph;
    const float size = static_cast<float>(AtlasSize);
    glyph.Uv = {_penX / size, _penY / size, width / size, height / size};
    glyph.Size = {static_cast<float>(width), static_cast<float>(height)};
    glyph.Offset = {static_cast<float>(face->glyph->bitmap_left), static_cast<float>(face->glyph->bitmap_top - height)};
    glyph.Advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    _penX += width + 1;
    _rowHeight = std::max(_rowHeight, height);
    return &_glyphs.emplace(character, glyph).first->second;
}

}  // namespace engine
