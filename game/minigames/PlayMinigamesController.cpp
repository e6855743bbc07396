/*
 * Each click goes through ClickMinigame() first; the two playable entries then either spend an
 * attempt and start the level, or initialise the window already shown.
 */
#include "game/minigames/PlayMinigamesController.h"

#include "game/core/GlobalConstrains.h"
#include "game/minigames/WindowDailyMiteHuntStart.h"
#include "game/minigames/WindowSnakeLevelStart.h"
#include "game/minigames/WindowSnakeRating.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/TimerCounter.h"

void PlayMinigamesController::OnClickSnakeRatingMinigame() {
    WindowSnakeRating* window = nullptr;
    // The rating entry ends with its window; no attempt is spent here.
    ClickMinigame(GlobalConstrains::MiniGameRatingSnakeOpen, window);
}

void PlayMinigamesController::OnClickSnakeMinigame() {
    WindowSnakeLevelStart* window = nullptr;
    if (!ClickMinigame(GlobalConstrains::MiniGameSnakeOpen, window)) return;
    const auto timer = MinigameGates::Timer(TimerType::LevelSnake);
    if (!timer) return;
    // At capacity 0 the window is set up; at 2 one attempt is subtracted, and the level starts
    // only if that succeeds.
    if (timer->CalculateCurrentCapacity() < 1) window->Init();
    else if (timer->Subtract()) LevelHelper::PlaySnake(false);
}

void PlayMinigamesController::OnClickDailyMinigame() {
    WindowDailyMiteHuntStart* window = nullptr;
    if (!ClickMinigame(GlobalConstrains::MiniGameMiteHuntOpen, window)) return;
    const auto timer = MinigameGates::Timer(TimerType::LevelDailyMiteHunt);
    // Without a timer the daily level starts freely, whereas the snake entry above does nothing.
    if (timer && timer->CalculateCurrentCapacity() < 1) window->Init();
    else if (!timer || timer->Subtract()) LevelHelper::PlayDaily();
}
