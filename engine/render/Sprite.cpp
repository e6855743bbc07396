/*
 * Loads sprites by path through a shared cache, combining optional saved fields with a texture.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DecodedAssetCache.h"

namespace engine {
namespace {

DecodedAssetCache<const Sprite>& Cache() {
    static DecodedAssetCache<const Sprite> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    return Cache().Get(path, "Sprite", [](std::string_view at, std::string&) -> std::shared_ptr<const Sprite> {
        auto sprite = std::make_shared<Sprite>();
        if (Assets::Exists(at))
            if (const std::shared_ptr<Sprite> fields = Assets::Load<Sprite>(at)) *sprite = *fields;
        // Runs after the fields are read, so a texture they name wins over the image at the path.
        if (!sprite->texture) sprite->texture = Texture2D::Load(at);
        return sprite;
    });
}

// Sprites still held elsewhere stay alive; later loads make new ones.
void Sprite::ClearCache() { Cache().Clear(); }

}  // namespace engine
