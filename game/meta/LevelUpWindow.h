#pragma once

#include <functional>
#include <string>

#include "game/core/windows/WindowBase.h"

/// What the heaven and hell level-up windows share: the level-up sound a moment after opening
/// ("LatePlay", cancelled by a close), an optional close action run once by the next close, and
/// the buttons that load the heaven or hell scene.
class LevelUpWindow : public WindowBase {
public:
    static constexpr const char* _latePlayMethod = "LatePlay";
    static constexpr float LatePlayDelay = 0.3f;

    /// Plays "hell_level_up".
    void LatePlay();
    void OnClose() override;

protected:
    /// Only for an open window: the judgement closes a level-up window inside its show, before
    /// the profile fills it, and a closed window must stay silent.
    void ScheduleLatePlay();
    void KeepOnClose(std::function<void()> onClose) { _onClose = std::move(onClose); }
    /// The window closes as every window does, then the kept action runs once.
    void CloseAndRunAction();
    static void LoadScene(const std::string& scene);

private:
    std::function<void()> _onClose;
};
