/*
 * Fills the window on each show: once the base class has handled the settings, both buttons come
 * on and the title is formatted with the fixed argument 2.
 */
#include "game/meta/hell/WindowHellCircleLevelUp.h"

#include "game/ui/windows/LocalizedText.h"

void WindowHellCircleLevelUp::OnShow(const WindowShowSettings& settings) {
    LevelUpWindow::OnShow(settings);
    Init();
}

void WindowHellCircleLevelUp::Init() {
    if (engine::GameObject* close = _closeButton.Get()) close->SetActive(true);
    if (engine::GameObject* next = _continueButton.Get()) next->SetActive(true);
    ScheduleLatePlay();
    SetLocalizedFormat(_title.Get(), "window_hell_circle_level_up_title_2", "2");
}
