/*
 * Asks a question and runs the action of the chosen button. Initialize stores both actions and
 * sets the three texts; either click goes through Answer, which runs the action and then closes.
 * OnClose drops the actions, and with them whatever they captured.
 */
#include "game/ui/windows/WindowYesNo.h"

#include "game/ui/windows/LocalizedText.h"

void WindowYesNo::Initialize(std::string_view titleKey, std::string_view yesKey, std::string_view noKey,
                             std::function<void()> clickYes, std::function<void()> clickNo) {
    // Replaces the actions of an earlier question; an empty one is allowed, and its button then
    // just closes the window.
    _clickYes = std::move(clickYes);
    _clickNo = std::move(clickNo);
    SetLocalizedText(_title.Get(), titleKey);
    SetLocalizedText(_yes.Get(), yesKey);
    SetLocalizedText(_no.Get(), noKey);
}

void WindowYesNo::Initialize(std::string_view titleKey, std::function<void()> clickYes, std::function<void()> clickNo) {
    Initialize(titleKey, "yes", "no", std::move(clickYes), std::move(clickNo));
}

void WindowYesNo::ClickYes() { Answer(_clickYes); }

void WindowYesNo::ClickNo() { Answer(_clickNo); }

void WindowYesNo::Answer(std::function<void()>& action) {
    // A copy: the action may show this window again and give it new actions.
    if (std::function<void()> run = action) run();
    Close();
}

void WindowYesNo::OnClose() {
    _clickYes = nullptr;
    _clickNo = nullptr;
    WindowBase::OnClose();
}
