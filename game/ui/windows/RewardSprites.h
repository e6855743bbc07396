#pragma once

#include <string>

namespace engine {
class Image;
}

/// Gives `image` the sprite at `path` and shows its object only when there is one.
void ShowSpriteOrHide(engine::Image* image, const std::string& path);
/// Gives `image` the sprite at `path` and enables the image only when there is one.
void ShowSpriteOrDisable(engine::Image* image, const std::string& path);
/// "+{count}", or "" for 0.
std::string PlusCount(int count);
