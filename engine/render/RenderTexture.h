#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/ResourceVersion.h"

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
    const std::string& Name() const { return _name; }

    /// The render texture known by that name, made (or resized) to that size. Cameras draw into
    /// it and raw images show it by its name; it lives while a holder keeps it.
    static std::shared_ptr<RenderTexture> Named(std::string_view name, int width, int height);
    /// The live render texture of that name, or null.
    static RenderTexture* Find(std::string_view name);

private:
    int _width;
    int _height;
    std::uint32_t _version = NextResourceVersion();
    std::string _name;
};

}  // namespace engine
