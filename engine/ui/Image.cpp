/*
 * Keeps a sprite's path with its pixel size, which serves both as the preferred layout size and
 * for sizing the rectangle; the sprite is loaded here only if that size is still unknown.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::string path, Vector2 nativeSize) {
    _sprite = std::move(path);
    _spriteSize = nativeSize;
}

void Image::SetNativeSize() {
    if ((_spriteSize.x <= 0.0f || _spriteSize.y <= 0.0f) && !_sprite.empty())
        if (const auto sprite = Sprite::Load(_sprite)) _spriteSize = sprite->PixelRect().Size();
    if (_spriteSize.x > 0.0f && _spriteSize.y > 0.0f) {
        RectTransform& rect = Rect();
        // Bringing the anchors together makes the size delta the full size, with no stretch from
        // the parent added.
        rect.SetAnchorMax(rect.AnchorMin());
        rect.SetSizeDelta(_spriteSize);
    }
}

LayoutSizes Image::GetLayoutSizes(int axis) const { return {0.0f, _sprite.empty() ? 0.0f : _spriteSize[axis], 0.0f}; }

}  // namespace engine
