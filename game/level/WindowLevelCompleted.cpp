#include "game/level/WindowLevelCompleted.h"


void WindowLevelCompleted::OnClose() {
    WindowBase::OnClose();
    if (std::function<void()> onClose = std::exchange(_onClose, nullptr)) onClose();
}
