/*
 * Passes the butterfly's level to ShowButterflyLevel; no butterfly counts as level 0, which hides
 * every decoration.
 */
#include "game/meta/heaven/HeavenButterflySpriteImage.h"

#include "game/meta/heaven/ButterflyLevels.h"
#include "game/profile/Heaven.h"

void HeavenButterflySpriteImage::InitLevel(const std::shared_ptr<Core::Profile::Butterfly>& b) {
    ShowButterflyLevel(_levels, b ? b->Level : 0);
}
