/*
 * Runs the league window: showing it reloads the table and the emblem, and Update then picks which
 * play button is visible from the attempts left. Both ways to play end in
 * LevelHelper::PlaySnake(true), one gated by TryCount, the other by a rewarded video. The close
 * action set from outside lasts until the window closes, because Close drops it.
 */
#include "game/minigames/WindowSnakeRating.h"

#include "engine/core/GameObject.h"
#include "game/core/windows/WindowManager.h"
#include "game/minigames/MinigameGates.h"
#include "game/minigames/SnakeGameAttempts.h"
#include "game/minigames/SnakeLeagueSystem.h"
#include "game/minigames/SnakeRating.h"
#include "game/minigames/WindowLeagueEndSeason.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/MiniGameSnake.h"
#include "game/services/ads/AdsManager.h"

void WindowSnakeRating::OnShow(const WindowShowSettings& settings) {
    WindowBase::OnShow(settings);
    if (SnakeRating* rating = _snakeRating.Get()) rating->Load();
    if (SnakeLeagueSystem* league = _leagueSystem.Get()) league->Load();
    const Core::Profile::MiniGameSnake* league = MinigameGates::League();
    // Asked for last, after this window is shown, so the season window lands on top of it.
    if (league && league->Reward)
        if (auto* season = Manager<WindowManager>::Instance()->TryShow<WindowLeagueEndSeason>()) season->Init();
}

void WindowSnakeRating::Update() {
    const SnakeGameAttempts* attempts = _gameAttempts.Get();
    const int left = attempts ? attempts->Attempts() : 0;
    const Core::Profile::MiniGameSnake* league = MinigameGates::League();
    if (engine::Button* play = _playButton.Get()) play->GetGameObject().SetActive(left > 0);
    // With 2 tries left only the play button shows; with 0 the video button replaces it until
    // AdsPlay is set, and then neither shows.
    if (engine::Button* ads = _adsPlayButton.Get())
        ads->GetGameObject().SetActive(left <= 0 && league && !league->AdsPlay);
}

void WindowSnakeRating::Play() {
    Core::Profile::MiniGameSnake* league = MinigameGates::League();
    if (!league || league->TryCount <= 0) return;
    league->StartSnakeGame();
    LevelHelper::PlaySnake(true);
}

void WindowSnakeRating::AdsPlay() {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    // The callback captures nothing from the window, so it still works if the window is gone when
    // the video ends.
    ads->ShowRewardVideo("", [] {
        if (Core::Profile::MiniGameSnake* league = MinigameGates::League()) league->SetAdsPlay();
        LevelHelper::PlaySnake(true);
    });
}

void WindowSnakeRating::OnClickClose() {
    // Must come before Close, which clears _onClose; calling Close directly drops the action
    // without running it.
    MinigameGates::RunOnce(_onClose);
    Close();
}

void WindowSnakeRating::Close() {
    WindowBase::Close();
    _onClose = nullptr;
}
