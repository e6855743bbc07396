#pragma once

#include <functional>

#include "game/core/windows/WindowBase.h"

/// The settings window. Its home and restart buttons run the actions its opener supplies.
class WindowSettings : public WindowBase {
public:
    /// A null restart action leaves the window without a restart button.
    void Init(std::function<void()> onClickHome, std::function<void()> onClickRestart) {
        _onClickHome = std::move(onClickHome);
        _onClickRestart = std::move(onClickRestart);
    }
    /// Each runs its action when there is one, then closes the window.
    void OnClickHome();
    void OnClickRestart();

private:
    std::function<void()> _onClickHome;
    std::function<void()> _onClickRestart;
};
