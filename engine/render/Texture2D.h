#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/render/ResourceVersion.h"
#include "engine/serial/Serial.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

/// An RGBA image kept on the CPU; a back end uploads it again after Apply().
/// Row 0 is the bottom row, as texture coordinates run.
class Texture2D {
public:
    /// Hears of every texture freed, so that a back end can free its GPU copy of it.
    class FreeListener {
    public:
        virtual void OnTextureFreed(const Texture2D* texture) = 0;

    protected:
        ~FreeListener() = default;
    };
    /// At most a few listeners at once (one a back end); more are refused and logged.
    static void AddFreeListener(FreeListener* listener);
    static void RemoveFreeListener(FreeListener* listener);

    Texture2D(int width, int height, Color32 fill = {255, 255, 255, 255});
    ~Texture2D();
    Texture2D(const Texture2D&) = default;
    Texture2D& operator=(const Texture2D&) = default;

    std::string Name;
    FilterMode Filter = FilterMode::Bilinear;
    WrapMode Wrap = WrapMode::Clamp;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Out-of-range coordinates are clamped to the edge.
    Color32 GetPixel(int x, int y) const;
    /// Out-of-range coordinates are ignored.
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);
    const std::vector<Color32>& Pixels() const { return _pixels; }
    void SetPixels(const std::vector<Color32>& pixels);
    /// Marks the pixels changed (SetPixel does not, so that many writes cost one upload).
    void Apply() { _version = NextResourceVersion(); }
    std::uint32_t Version() const { return _version; }

    /// The PNG asset at `path` ("Sprites/Star" is <assets>/Sprites/Star.png), decoded once and
    /// shared; null when missing or unreadable (logged once).
    static std::shared_ptr<Texture2D> Load(std::string_view path);
    /// Decodes PNG (or any format stb_image reads) bytes; null and `error` set otherwise.
    static std::shared_ptr<Texture2D> Decode(std::string_view bytes, std::string& error);
    /// A 1×1 white texture, the stand-in for "no texture".
    static const std::shared_ptr<Texture2D>& White();
    /// The path a texture was loaded from, empty for generated ones.
    static std::string PathOf(const Texture2D& texture);
    static void ClearCache();

private:
    int _width;
    int _height;
    std::vector<Color32> _pixels;
    std::uint32_t _version = NextResourceVersion();
};

/// A texture field is its asset path; null or "" is none.
template <>
struct FieldCodec<std::shared_ptr<Texture2D>> {
    static constexpr std::string_view Expected = "an image path";
    static bool Read(const Json& in, std::shared_ptr<Texture2D>& value, ReadContext&);
    static void Write(Json& out, const std::shared_ptr<Texture2D>& value, WriteContext&);
};

}  // namespace engine
