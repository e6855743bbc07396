#pragma once

#include "game/core/windows/WindowBase.h"

/// A one-time announcement that a mini-game has opened. Its play button brings up the mini-games
/// window without a close action, at the announced game's panel; the announcement stays open
/// beneath it.
class WindowMinigameAvailable : public WindowBase {
public:
    void OnClickPlay();

    template <class V>
    void Fields(V&) {}

protected:
    /// The panel to scroll to; -1 keeps the panel the window opens at.
    explicit WindowMinigameAvailable(int panel) : _panel(panel) {}

private:
    int _panel;
};
