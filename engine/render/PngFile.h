#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"

namespace engine {

/// PNG encoding of RGBA pixels given bottom row first (as textures and GL keep them).
class PngFile {
public:
    static std::string Encode(const std::vector<Color32>& pixels, int width, int height);
    /// Written whole or not at all (through a temporary file); false (logged) on failure.
    static bool Write(const std::filesystem::path& file, const std::vector<Color32>& pixels, int width, int height);
};

}  // namespace engine
