#pragma once

#include <vector>

#include "engine/core/math/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Turns a frame's draw lists into pixels (or keeps them, for tests and headless runs).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const DrawFrame& frame) = 0;
    /// The drawn area in pixels (the window's drawable size).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// The last frame's pixels, bottom row first; false when this back end draws none.
    virtual bool ReadPixels(std::vector<Color32>& /*pixels*/, int& /*width*/, int& /*height*/) { return false; }
};

/// Draws nothing and keeps the last frame's lists to be looked at.
class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(int width = 540, int height = 960) : _width(width), _height(height) {}

    void Render(const DrawFrame& frame) override {
        _last = &frame;
        ++_frames;
    }
    int Width() const override { return _width; }
    int Height() const override { return _height; }

    /// Null before the first frame; the system's own storage, valid until its next frame.
    const DrawFrame* LastFrame() const { return _last; }
    int FramesRendered() const { return _frames; }

private:
    int _width;
    int _height;
    const DrawFrame* _last = nullptr;
    int _frames = 0;
};

}  // namespace engine
