#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/CharTable.h"

namespace engine {

/// A TrueType font's metrics (through FreeType), in pixels at a given size. Loaded once per
/// path and shared. Glyph advances are cached by size in blocks of characters, so measuring a
/// text whose characters' blocks were met before at that size allocates nothing.
class Font {
public:
    static constexpr const char* DefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// The font at an asset path ("Fonts/Title" names assets/Fonts/Title.ttf); an empty path
    /// is the default font, and a missing one falls back to it with a warning.
    static std::shared_ptr<Font> Load(std::string_view path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool IsValid() const { return _face != nullptr; }
    const std::string& File() const { return _file; }
    float Advance(char32_t character, int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize);
    /// Baseline to baseline.
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);

private:
    explicit Font(std::string file);
    void UseSize(int pixelSize);

    std::string _file;
    void* _face = nullptr;  // FT_Face, kept out of this header
    int _size = 0;
    bool _hasKerning = false;
    struct KnownAdvance {
        bool Known = false;
        float Value = 0.0f;
    };
    std::map<int, CharTable<KnownAdvance>> _advances;  // by pixel size
};

}  // namespace engine
