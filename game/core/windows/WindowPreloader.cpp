/*
 * Fills and empties the loading window: Initialize clears the old state, then shows the close
 * button only for a given action, and a click runs that action before closing.
 */
#include "game/core/windows/WindowPreloader.h"

void WindowPreloader::Initialize(bool, std::function<void()> onClickClose) {
    Clear();
    // Tested before the move below, which leaves the parameter unspecified.
    SetButtonState(static_cast<bool>(onClickClose));
    _onCloseClick = std::move(onClickClose);
    SetText("Loading...");
}

void WindowPreloader::Clear() {
    SetText("");
    SetButtonState(false);
    _onCloseClick = nullptr;
}

void WindowPreloader::SetText(const std::string& txt) {
    if (engine::Text* title = _title.Get()) title->SetText(txt);
}

void WindowPreloader::OnClickClose() {
    if (_onCloseClick) _onCloseClick();
    Close();
}

void WindowPreloader::SetButtonState(bool p0) {
    if (engine::GameObject* button = _button.Get()) button->SetActive(p0);
}
