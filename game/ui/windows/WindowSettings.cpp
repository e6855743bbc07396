#include "game/ui/windows/WindowSettings.h"


void WindowSettings::OnClickHome() {
    if (_onClickHome) _onClickHome();
    Close();
}

void WindowSettings::OnClickRestart() {
    if (_onClickRestart) _onClickRestart();
    Close();
}
