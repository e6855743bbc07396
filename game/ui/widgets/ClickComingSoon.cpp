/*
 * Asks the window manager for the coming-soon window on a click, and does nothing without a
 * manager.
 */
#include "game/ui/widgets/ClickComingSoon.h"

#include "game/core/windows/WindowManager.h"
#include "game/ui/windows/WindowComingSoon.h"

void ClickComingSoon::OnPointerClick(engine::PointerEventData&) {
    if (WindowManager* windows = Manager<WindowManager>::Instance()) windows->TryShow<WindowComingSoon>();
}
