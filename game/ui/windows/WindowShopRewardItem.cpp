/*
 * Fills one reward cell; each widget is checked on its own, so a missing one does not keep the
 * others from being set.
 */
#include "game/ui/windows/WindowShopRewardItem.h"

#include "game/ui/windows/RewardSprites.h"

void WindowShopRewardItem::Init(int count, const std::string& picture, const std::string& background) {
    if (engine::Image* image = _picture.Get()) image->SetSprite(picture);
    if (engine::Image* image = _background.Get()) image->SetSprite(background);
    if (engine::Text* title = _title.Get()) title->SetText(PlusCount(count));
}
