/*
 * Holds CPU pixels, decodes images into them and shares loaded textures by path. Load goes through
 * one process-wide cache, which calls Decode for a PNG's bytes; PathOf asks the same cache for the
 * way back, and the field codec uses both to store a texture as its path. Destruction is announced
 * through a small lock-free table of listeners, so that GPU copies can be dropped.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <atomic>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "engine/assets/Assets.h"
#include "engine/assets/DecodedAssetCache.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

DecodedAssetCache<Texture2D>& Cache() {
    static DecodedAssetCache<Texture2D> cache;
    return cache;
}

// Plain atomics, constant-initialised and never destroyed: textures in static caches are freed
// at exit, after any registry with a destructor would be gone.
std::array<std::atomic<Texture2D::FreeListener*>, 4> freeListeners{};

}  // namespace

// Claims the first empty slot by atomic exchange, so two threads adding at once cannot take the
// same one.
void Texture2D::AddFreeListener(FreeListener* listener) {
    for (auto& slot : freeListeners) {
        FreeListener* empty = nullptr;
        if (slot.compare_exchange_strong(empty, listener)) return;
    }
    Log::Error("Too many texture free listeners");
}

void Texture2D::RemoveFreeListener(FreeListener* listener) {
    for (auto& slot : freeListeners) {
        // Set afresh for each slot, because a failed exchange overwrites it with what the slot
        // held.
        FreeListener* held = listener;
        slot.compare_exchange_strong(held, nullptr);
    }
}

// Sizes below 1 become 1, so the clamps in GetPixel have a valid range. The pixel count reads
// _width and _height, which must stay declared before _pixels.
Texture2D::Texture2D(int width, int height, Color32 fill)
    : _width(std::max(width, 1)), _height(std::max(height, 1)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), fill) {}

// Listeners get the address of an object already being destroyed: they may use it as a key but
// must not keep it to read from later.
Texture2D::~Texture2D() {
    for (auto& slot : freeListeners)
        if (FreeListener* listener = slot.load(std::memory_order_acquire)) listener->OnTextureFreed(this);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * _width + x] = color;
}

void Texture2D::Fill(Color32 color) { std::fill(_pixels.begin(), _pixels.end(), color); }

// The count must match exactly, or the old pixels stay. Like SetPixel, this leaves the version
// alone until Apply.
void Texture2D::SetPixels(const std::vector<Color32>& pixels) {
    if (pixels.size() != _pixels.size()) {
        Log::Error("Texture '" + Name + "': " + std::to_string(pixels.size()) + " pixels for a " +
                   std::to_string(_width) + "x" + std::to_string(_height) + " texture");
        return;
    }
    _pixels = pixels;
}

// The final 4 asks stb_image for RGBA whatever the file holds, which is why each source pixel is
// four bytes below.
std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes, std::string& error) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data) {
        error = stbi_failure_reason();
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    // Images are stored top row first; textures here keep the bottom row first.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // In an image 3 rows high, y = 0 reads source row 2 and y = 2 reads source row 0.
            const stbi_uc* p = data + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
            texture->_pixels[static_cast<size_t>(y) * width + x] = {p[0], p[1], p[2], p[3]};
        }
    stbi_image_free(data);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view path) {
    return Cache().Get(path, "Image", [](std::string_view at, std::string& error) -> std::shared_ptr<Texture2D> {
        const auto bytes = Assets::ReadText(at, ".png");
        auto texture = bytes ? Decode(*bytes, error) : nullptr;
        if (texture) texture->Name = DecodedAssetCache<Texture2D>::NameOf(at);
        return texture;
    });
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto texture = std::make_shared<Texture2D>(1, 1);
        texture->Name = "White";
        return texture;
    }();
    return white;
}

std::string Texture2D::PathOf(const Texture2D& texture) { return Cache().PathOf(&texture); }

void Texture2D::ClearCache() { Cache().Clear(); }

// Any JSON type but null or a string is refused and leaves the value untouched.
bool FieldCodec<std::shared_ptr<Texture2D>>::Read(const Json& in, std::shared_ptr<Texture2D>& value, ReadContext&) {
    if (in.is_null()) value.reset();
    else if (in.is_string())
        value = in.get_ref<const std::string&>().empty() ? nullptr : Texture2D::Load(in.get_ref<const std::string&>());
    else return false;
    return true;
}

// A generated texture has no path, so it is written as null and does not survive a save and load.
void FieldCodec<std::shared_ptr<Texture2D>>::Write(Json& out, const std::shared_ptr<Texture2D>& value, WriteContext&) {
    const std::string path = value ? Texture2D::PathOf(*value) : std::string();
    if (path.empty()) out = nullptr;
    else out = path;
}

}  // namespace engine
