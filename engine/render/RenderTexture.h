#pragma once

#include <cstdint>

namespace engine {

/// An off-screen colour and depth target a camera can draw into; the back end owns the GPU side
/// and keeps its pixels readable through ReadPixels of the back end.
class RenderTexture {
public:
    RenderTexture(int width, int height) : _width(width < 1 ? 1 : width), _height(height < 1 ? 1 : height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Resizing makes the back end build its target again.
    void SetSize(int width, int height) {
        _width = width < 1 ? 1 : width;
        _height = height < 1 ? 1 : height;
        _version = NextResourceVersion();
    }
    std::uint32_t Version() const { return _version; }

private:
    int _width;
    int _height;
    std::uint32_t _version = NextResourceVersion();
};

}  // namespace engine
