/*
 * Hands the close action to the base class and readies the buttons; the delayed close is a
 * separate request that ends in the same Close.
 */
#include "game/meta/hell/WindowHellLevelUp.h"

#include "game/core/utils/DelayedCallHandler.h"

void WindowHellLevelUp::Init(std::function<void()> onClose) {
    KeepOnClose(std::move(onClose));
    if (engine::GameObject* close = _closeButton.Get()) close->SetActive(true);
    if (engine::GameObject* next = _continueButton.Get()) next->SetActive(true);
    ScheduleLatePlay();
}

void WindowHellLevelUp::DelayToClose() {
    DelayedCallHandler::Call(this, 3.0f, [this] { Close(); });
}
