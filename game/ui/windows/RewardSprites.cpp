/*
 * Helpers for reward cells: two ways to set a sprite that may be missing, and the count label.
 */
#include "game/ui/windows/RewardSprites.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ShowSpriteOrHide(engine::Image* image, const std::string& path) {
    if (!image) return;
    image->SetSprite(path);
    image->GetGameObject().SetActive(!path.empty());
}

void ShowSpriteOrDisable(engine::Image* image, const std::string& path) {
    if (!image) return;
    image->SetSprite(path);
    // Switches the component alone; the object and its children stay active.
    image->SetEnabled(!path.empty());
}

std::string PlusCount(int count) { return count == 0 ? std::string() : "+" + std::to_string(count); }
