/*
 * Reads the current profile afresh on each call, so nothing here outlives a profile change, and
 * gives false or null without one.
 */
#include "game/minigames/MinigameGates.h"

#include "game/core/Provided.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"

namespace MinigameGates {

bool IsOpen(int threshold) {
    const Core::Profile::Player* player = ProfilerController::Current();
    return player && player->Progress.LastCompletedStageNumber() >= threshold;
}

std::shared_ptr<Core::Profile::Timer> Timer(TimerType type) {
    const Core::Profile::Player* player = ProfilerController::Current();
    return player ? player->TimerCounter.GetTimer(type) : nullptr;
}

Core::Profile::MiniGameSnake* League() {
    Core::Profile::Player* player = ProfilerController::Current();
    // Points into the profile itself, so callers fetch it again rather than keep it.
    return player ? &player->MiniGames.MiniGameSnake : nullptr;
}

std::function<void()> LoadHome() {
    return [] {
        if (ISceneManager* scenes = Provided<ISceneManager>::Instance()) scenes->LoadScene("Home");
    };
}

void RunOnce(std::function<void()>& action) {
    if (!action) return;
    // The local copy keeps the callable alive if its owner is destroyed during the run. Clearing
    // is explicit because a moved-from std::function has an unspecified state.
    const std::function<void()> run = std::move(action);
    action = nullptr;
    run();
}

void PlayClick() {
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayClick();
}

}  // namespace MinigameGates
