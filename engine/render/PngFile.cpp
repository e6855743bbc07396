/*
 * Turns bottom-up pixels into PNG bytes in memory, then hands the finished bytes to an atomic file
 * write. Encode reports bad input as an empty string, which Write turns into a logged error and
 * false before touching the disk.
 */
#include "engine/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

void Append(void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string PngFile::Encode(const std::vector<Color32>& pixels, int width, int height) {
    std::string bytes;
    // Multiplying as size_t keeps large sizes from overflowing int, and the exact match keeps the
    // encoder inside the vector.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return bytes;
    // The last row goes first: PNG rows run top to bottom.
    const auto* last = reinterpret_cast<const unsigned char*>(pixels.data() + static_cast<size_t>(height - 1) * width);
    // The negative stride walks the rows backwards: at 2x3 it starts at pixel 4 and steps back 8
    // bytes per row.
    stbi_write_png_to_func(Append, &bytes, width, height, 4, last, -width * 4);
    return bytes;
}

bool PngFile::Write(const std::filesystem::path& file, const std::vector<Color32>& pixels, int width, int height) {
    const std::string bytes = Encode(pixels, width, height);
    if (bytes.empty()) {
        Log::Error("Cannot encode a " + std::to_string(width) + "x" + std::to_string(height) + " image as PNG");
        return false;
    }
    if (!WriteFileAtomically(file, bytes, false)) {
        Log::Error("Cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
