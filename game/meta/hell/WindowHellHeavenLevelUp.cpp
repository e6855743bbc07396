#include "game/meta/hell/WindowHellHeavenLevelUp.h"

#include "game/core/utils/DelayedCallHandler.h"

void WindowHellHeavenLevelUp::Init(std::function<void()> onClose) {
    KeepOnClose(std::move(onClose));
    ScheduleLatePlay();
    // The call ends with the window's deactivation, so a close by the player cancels it.
    DelayedCallHandler::Call(this, SelfCloseDelay, [this] { Close(); });
}
