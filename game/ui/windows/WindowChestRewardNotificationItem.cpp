/*
 * Writes a step's count as its title and switches its two marks in opposite ways.
 */
#include "game/ui/windows/WindowChestRewardNotificationItem.h"

#include "game/ui/windows/ShowObject.h"

void WindowChestRewardNotificationItem::Init(int count, bool got) {
    if (engine::Text* title = _title.Get()) title->SetText(std::to_string(count));
    ShowObject(_got.Get(), got);
    ShowObject(_noGot.Get(), !got);
}
