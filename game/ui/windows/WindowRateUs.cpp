#include "game/ui/windows/WindowRateUs.h"

#include "game/core/windows/WindowManager.h"

void WindowRateUs::Close() {
    if (std::function<void()> action = std::exchange(_closeAction, nullptr)) action();
    if (WindowManager* manager = Manager<WindowManager>::Instance()) manager->Close(this, true, true);
}

void WindowRateUs::OnClose() {
    // A close that does not go through Close leaves without the action.
    _closeAction = nullptr;
    WindowBase::OnClose();
}
