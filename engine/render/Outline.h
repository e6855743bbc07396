#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A flat-coloured rim around its object's mesh, `Width` world units wide; 0 hides it.
class Outline : public Renderer {
public:
    float Width = 0.05f;
    Color OutlineColor = Color::Black();

    void Collect(DrawCollector& collector) override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("_width", Width);
        v("_color", OutlineColor);
    }
};

}  // namespace engine
