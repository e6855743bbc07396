#pragma once

/// The options of one show request (WindowManager::WindowSettings).
struct WindowShowSettings {
    /// Game time stops while this window is the top window.
    bool Pause = false;
    /// Not read.
    bool Sound = false;
};
