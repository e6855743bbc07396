/*
 * Opens the home window when the scene starts and, if it was shown, passes itself to it.
 */
#include "game/meta/home/HomeLevelMaster.h"

#include "game/core/windows/WindowManager.h"
#include "game/meta/home/WindowHome.h"

void HomeLevelMaster::Start() {
    if (WindowHome* window = Manager<WindowManager>::Instance()->TryShow<WindowHome>()) window->Init(this);
}
