#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

/// A back end that draws nothing but has pixels to read back, as a window's has: a small frame
/// of one colour.
class PixelBackend : public RenderBackend {
public:
    void Render(const DrawFrame&) override {}
    int Width() const override { return 3; }
    int Height() const override { return 2; }
    bool ReadPixels(std::vector<Color32>& pixels, int& width, int& height) override {
        pixels.assign(6, Color32(200, 10, 10, 255));
        width = Width();
        height = Height();
        return true;
    }
};

}  // namespace engine
