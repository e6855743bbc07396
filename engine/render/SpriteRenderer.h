#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite as a blended quad in the object's xy plane, stacked by sorting order.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color color = Color::White();
    bool FlipX = false;
    bool FlipY = false;

    void Collect(DrawCollector& collector) override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("_sprite", _sprite);
        v("_color", color);
        v("_flipX", FlipX);
        v("_flipY", FlipY);
    }

private:
    std::shared_ptr<Sprite> _sprite;
};

}  // namespace engine
