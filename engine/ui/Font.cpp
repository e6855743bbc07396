/*
 * Measures text through FreeType and keeps what it learns. Load hands out one shared font per
 * requested path; the measuring methods then set the face to the wanted pixel size before reading
 * from it, as the face holds one current size at a time. A font whose file could not be read can
 * still be called and measures as 0.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Started on first use and kept in a static, so a failed start is logged once and not tried again;
// the constructor checks for the null it leaves.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) Log::Error("FreeType could not start; texts measure as empty");
        return made;
    }();
    return library;
}

FT_Face Face(void* face) { return static_cast<FT_Face>(face); }

// FreeType's 26.6 fixed point counts 64ths of a pixel: 672 becomes 10.5.
float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

}  // namespace

std::shared_ptr<Font> Font::Load(std::string_view path) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> loaded;
    std::lock_guard lock(mutex);
    if (auto found = loaded.find(path); found != loaded.end()) return found->second;

    std::string file = DefaultFile;
    if (!path.empty()) {
        if (auto asset = Assets::FilePath(path, ".ttf")) file = asset->string();
        else Log::Warning("Font '" + std::string(path) + "' is missing; the default font stands in");
    }
    std::shared_ptr<Font> font(new Font(file));
    // Stored under the requested path even when the default file stands in, so a missing font is
    // looked up and warned about once.
    loaded.emplace(std::string(path), font);
    return font;
}

Font::Font(std::string file) : _file(std::move(file)) {
    FT_Face face = nullptr;
    if (Library() && FT_New_Face(Library(), _file.c_str(), 0, &face) == 0) {
        _face = face;
        _hasKerning = FT_HAS_KERNING(face);
    } else {
        Log::Error("Font file '" + _file + "' could not be read; texts measure as empty");
    }
}

Font::~Font() {
    if (_face) FT_Done_Face(Face(_face));
}

// Needs an open face. Callers check that and turn away sizes of 0 or less, so the initial _size of
// 0 can't match a request and skip the first setting.
void Font::UseSize(int pixelSize) {
    if (pixelSize == _size) return;
    _size = pixelSize;
    FT_Set_Pixel_Sizes(Face(_face), 0, static_cast<FT_UInt>(pixelSize));
}

float Font::Advance(char32_t character, int pixelSize) {
    if (!_face || pixelSize <= 0) return 0.0f;
    CharTable<KnownAdvance>& table = _advances[pixelSize];
    if (const KnownAdvance* known = table.Find(character); known && known->Known) return known->Value;
    UseSize(pixelSize);
    KnownAdvance& entry = table.At(character);
    if (FT_Load_Char(Face(_face), character, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
        entry.Value = FromFixed(Face(_face)->glyph->advance.x);
    // Set even when the glyph failed to load, so its advance of 0 is remembered and FreeType isn't
    // asked again.
    entry.Known = true;
    return entry.Value;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!_face || !_hasKerning || pixelSize <= 0) return 0.0f;
    UseSize(pixelSize);
    FT_Face face = Face(_face);
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &delta);
    return FromFixed(delta.x);
}

float Font::LineHeight(int pixelSize) {
    if (!_face || pixelSize <= 0) return 0.0f;
    UseSize(pixelSize);
    return FromFixed(Face(_face)->size->metrics.height);
}

float Font::Ascender(int pixelSize) {
    if (!_face || pixelSize <= 0) return 0.0f;
    UseSize(pixelSize);
    return FromFixed(Face(_face)->size->metrics.ascender);
}

}  // namespace engine
