#pragma once

#include <string>

#include "engine/core/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A texture drawn in the rectangle through a UV window (render textures, generated images).
class RawImage : public Graphic {
public:
    /// The texture's asset path (or a render texture's name).
    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string texture) { _texture = std::move(texture); }
    const engine::Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const engine::Rect& uv) { _uvRect = uv; }

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("_texture", _texture);
        v("_uvRect", _uvRect);
    }

private:
    std::string _texture;
    engine::Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
