#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"

namespace engine {

class DrawCollector;

/// Something besides the renderers that adds draws to every frame (the UI's canvases). A
/// source takes part from its construction to its destruction; the render system asks every
/// one, in the order they were made, after the renderers.
class DrawSource {
public:
    DrawSource();
    virtual ~DrawSource();
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;

    /// `screen` is the screen size in pixels.
    virtual void Collect(DrawCollector& collector, Vector2 screen) = 0;

    static const std::vector<DrawSource*>& All();
};

}  // namespace engine
