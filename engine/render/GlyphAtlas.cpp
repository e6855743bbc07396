/*
 * Caches rasterised glyphs in one atlas per font file and rung of pixel size. For finds or makes
 * the atlas, and Get returns a known glyph or has Rasterise measure it, place it through FindRoom
 * and copy its coverage into the texture. The registry owns the atlases, and only For marks one as
 * used, so callers should ask For again rather than keep its pointer across frames.
 */
#include "engine/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Room for a few hundred glyphs at the usual sizes and a few dozen at the largest.
int AtlasSideFor(int pixelSize) { return pixelSize <= 64 ? 512 : 1024; }

FT_Library Library() {
    // Runs once: a failed start is logged once, is not retried and leaves null, which makes For
    // return null.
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
    // Files that failed to open, kept so that later calls neither retry nor log again. Only a
    // key's presence counts.
    std::map<std::string, bool, std::less<>> Unreadable;
    long long LastSweep = 0;  // frame count
};

Atlases& All() {
    static Atlases atlases;
    return atlases;
}

/// Frees the atlases no text has drawn from lately; looked at once in a while.
void ReleaseUnused(Atlases& atlases, long long now) {
    // Sweeps are over 600 frames apart, so an atlas can outlive its limit: one last used at frame
    // 1 survives a sweep at 601 (600 is not more than 600) and goes at the next, 1202 at the
    // earliest.
    if (now - atlases.LastSweep <= GlyphAtlas::UnusedFrames) return;
    atlases.LastSweep = now;
    for (auto& [file, sizes] : atlases.ByFont)
        std::erase_if(sizes,
                      [now](const auto& entry) { return now - entry.second->LastUsed() > GlyphAtlas::UnusedFrames; });
}

}  // namespace

int GlyphAtlas::AtlasPixelSize(int pixelSize) {
    if (pixelSize <= LadderStart) return std::max(pixelSize, 1);
    static const std::array<int, 13> ladder = [] {
        std::array<int, 13> rungs{};
        // Each rung is 2^(1/4) times the last: k = 1 gives 19.03, rounded to 19, and k = 12 gives
        // 16 * 8 = 128, so 13 rungs end exactly at MaxPixelSize.
        for (size_t k = 0; k < rungs.size(); ++k)
            rungs[k] = static_cast<int>(std::lround(LadderStart * std::exp2(static_cast<double>(k) / 4)));
        return rungs;
    }();
    // The first rung not below the size is taken, so glyphs shrink rather than stretch: 40 px text
    // uses the 45 px rung.
    for (int rung : ladder)
        if (rung >= pixelSize) return rung;
    return MaxPixelSize;
}

int GlyphAtlas::LiveCount() {
    int count = 0;
    for (const auto& [file, sizes] : All().ByFont) count += static_cast<int>(sizes.size());
    return count;
}

long long GlyphAtlas::LiveBytes() {
    long long bytes = 0;
    // Four bytes a pixel: a 512-pixel atlas counts as 1 MiB, a 1024-pixel one as 4 MiB.
    for (const auto& [file, sizes] : All().ByFont)
        for (const auto& [size, atlas] : sizes) bytes += 4LL * atlas->Texture()->Width() * atlas->Texture()->Height();
    return bytes;
}

GlyphAtlas* GlyphAtlas::For(const std::string& fontFile, int pixelSize) {
    if (pixelSize > MaxPixelSize) {
        static bool told = false;
        if (!std::exchange(told, true))
            Log::Warning("Text of " + std::to_string(pixelSize) + " px is drawn from glyphs of " +
                         std::to_string(MaxPixelSize) + " px, as is all text larger than that");
    }
    // Rounded before the lookup, so that sizes 39 to 45 share one atlas.
    pixelSize = AtlasPixelSize(pixelSize);
    Atlases& atlases = All();
    // Outside a world (tools, tests of the atlas alone) no frames pass and nothing is freed.
    const long long now = World::Exists() ? Time::FrameCount() : 0;
    // Sweeping before the lookup means the atlas returned below cannot be freed by this same call.
    ReleaseUnused(atlases, now);
    if (auto font = atlases.ByFont.find(fontFile); font != atlases.ByFont.end())
        if (auto it = font->second.find(pixelSize); it != font->second.end()) {
            it->second->_lastUsed = now;
            return it->second.get();
        }
    if (atlases.Unreadable.contains(fontFile) || !Library()) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), fontFile.c_str(), 0, &face) != 0) {
        atlases.Unreadable[fontFile] = true;
        Log::Warning("Font '" + fontFile + "' cannot be read");
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // The atlas takes over the face and releases it in its destructor. The constructor is private,
    // which rules out make_unique.
    auto atlas = std::unique_ptr<GlyphAtlas>(new GlyphAtlas(face, pixelSize));
    atlas->_lastUsed = now;
    return atlases.ByFont[fontFile].emplace(pixelSize, std::move(atlas)).first->second.get();
}

// The texture starts white with zero alpha and Rasterise changes only alpha, so filtering at a
// glyph's edge blends no dark colour in. _side is declared before _texture, so it is already set
// here.
GlyphAtlas::GlyphAtlas(void* face, int pixelSize)
    : _face(face), _pixelSize(pixelSize), _side(AtlasSideFor(pixelSize)),
      _texture(std::make_shared<Texture2D>(_side, _side, Color32(255, 255, 255, 0))) {
    _texture->Name = "Glyphs";
}

GlyphAtlas::~GlyphAtlas() { FT_Done_Face(static_cast<FT_Face>(_face)); }

const Glyph* GlyphAtlas::Get(char32_t character) {
    // A slot can exist yet still be Unknown, in which case the glyph is rasterised as if no slot
    // were found.
    if (const Slot* known = _glyphs.Find(character)) {
        if (known->Is == Slot::State::Had) return &known->Made;
        if (known->Is == Slot::State::Missing) return nullptr;
    }
    const Glyph* glyph = Rasterise(character);
    // Covers every failure, a full atlas included, so a character refused once stays refused for
    // this atlas's life.
    if (!glyph) _glyphs.At(character).Is = Slot::State::Missing;
    return glyph;
}

bool GlyphAtlas::FindRoom(int width, int height, int& x, int& y) const {
    x = _penX;
    y = _penY;
    // The extra 1 keeps an empty pixel between glyphs. With side 512 and the pen at 500, a width
    // of 12 needs 513 and wraps to the next row. The pen itself is not moved, so a refused glyph
    // leaves the packing unchanged.
    if (x + width + 1 > _side) {
        x = 1;
        y += _rowHeight + 1;
    }
    return x + width + 1 <= _side && y + height + 1 <= _side;
}

const Glyph* GlyphAtlas::Rasterise(char32_t character) {
    FT_Face face = static_cast<FT_Face>(_face);
    if (FT_Load_Char(face, character, FT_LOAD_DEFAULT) != 0) return nullptr;
    FT_GlyphSlot slot = face->glyph;
    const auto noRoom = [&] {
        if (std::exchange(_toldNoRoom, true)) return;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
        Log::Warning("The glyph atlas at " + std::to_string(_pixelSize) + " px has no room for " + code +
                     "; glyphs that do not fit are left out");
    };
    // Measured before it is rasterised, so a glyph that cannot fit costs no bitmap.
    int x = 0, y = 0;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_BBox box;
        FT_Outline_Get_CBox(&slot->outline, &box);
        // Outline boxes are in 1/64 pixel and are rounded outwards: xMin -10 and xMax 650 span
        // pixels -1 to 11, a width of 12.
        const int width = static_cast<int>(((box.xMax + 63) >> 6) - (box.xMin >> 6));
        const int height = static_cast<int>(((box.yMax + 63) >> 6) - (box.yMin >> 6));
        if (!FindRoom(width, height, x, y)) {
            noRoom();
            return nullptr;
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    // Placed again from the real bitmap, whose size can differ from the measured box, and for
    // glyphs that are not outlines and skipped the measuring.
    if (!FindRoom(width, height, x, y)) {
        noRoom();
        return nullptr;
    }
    // FreeType's rows run top down; the texture's bottom up.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            // Rows are pitch bytes apart, which can be more than the width.
            const unsigned char coverage = bitmap.buffer[row * bitmap.pitch + column];
            _texture->SetPixel(x + column, y + (height - 1 - row), {255, 255, 255, coverage});
        }
    _texture->Apply();
    Glyph glyph;
    const float side = static_cast<float>(_side);
    glyph.Uv = {x / side, y / side, width / side, height / side};
    glyph.Size = {static_cast<float>(width), static_cast<float>(height)};
    // bitmap_top is the height of the top row above the baseline, so a glyph with top 7 and height
    // 10 starts at -3, below it.
    glyph.Offset = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - height)};
    glyph.Advance = static_cast<float>(slot->advance.x) / 64.0f;
    // Must run before _penY is overwritten: a changed y means a new row, which must not inherit
    // the old row's height.
    if (y != _penY) _rowHeight = 0;
    _penX = x + width + 1;
    _penY = y;
    _rowHeight = std::max(_rowHeight, height);
    Slot& entry = _glyphs.At(character);
    entry.Is = Slot::State::Had;
    entry.Made = glyph;
    return &entry.Made;
}

}  // namespace engine
