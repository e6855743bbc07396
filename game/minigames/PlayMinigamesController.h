#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/windows/WindowManager.h"
#include "game/minigames/MinigameGates.h"

/// The three mini-game entries for buttons placed straight in a scene. Unlike the mini-games
/// window it shows the entry's window as soon as the gate is met, before the attempts are read.
class PlayMinigamesController : public engine::Behaviour {
public:
    void OnClickSnakeMinigame();
    void OnClickSnakeRatingMinigame();
    void OnClickDailyMinigame();

    /// Plays the click; when the last completed stage has reached `completeStageToOpen`, shows
    /// the window of type T, hands it out and returns true.
    template <class T>
    bool ClickMinigame(int completeStageToOpen, T*& window) {
        MinigameGates::PlayClick();
        window = nullptr;
        if (!MinigameGates::IsOpen(completeStageToOpen)) return false;
        window = Manager<WindowManager>::Instance()->TryShow<T>();
        return window != nullptr;
    }

    template <class V>
    void Fields(V&) {}
};
