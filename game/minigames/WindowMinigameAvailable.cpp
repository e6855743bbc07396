/*
 * Brings up the mini-games window, clears its close action and scrolls to the announced panel
 * unless the number is negative.
 */
#include "game/minigames/WindowMinigameAvailable.h"

#include "game/core/windows/WindowManager.h"
#include "game/minigames/WindowMinigames.h"

void WindowMinigameAvailable::OnClickPlay() {
    WindowMinigames* minigames = Manager<WindowManager>::Instance()->TryShow<WindowMinigames>();
    if (!minigames) return;
    minigames->SetOnClose(nullptr);
    if (_panel >= 0) minigames->ScrollTo(_panel);
}
