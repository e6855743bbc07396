/*
 * Looks up a sprite path by category and label, loads that sprite and hands it to the renderer on
 * the same object; a failed step returns false before the renderer is touched.
 */
#include "engine/render/SpriteResolver.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteResolver::SetCategoryAndLabel(std::string category, std::string label) {
    _category = std::move(category);
    _label = std::move(label);
    ResolveSpriteToSpriteRenderer();
}

bool SpriteResolver::ResolveSpriteToSpriteRenderer() {
    const SpriteLibrary* library = GetGameObject().GetComponentInParent<SpriteLibrary>(true);
    SpriteRenderer* renderer = GetGameObject().GetComponent<SpriteRenderer>();
    if (!library || !renderer) return false;
    const std::string* path = library->Find(_category, _label);
    if (!path) return false;
    const std::shared_ptr<const Sprite> sprite = Sprite::Load(*path);
    if (!sprite) return false;
    // The loaded sprite is const, so the renderer gets its own copy.
    renderer->SetSprite(std::make_shared<Sprite>(*sprite));
    return true;
}

}  // namespace engine
