#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/windows/WindowBase.h"
#include "game/minigames/SnakeGameAttempts.h"
#include "game/minigames/SnakeLeagueSystem.h"
#include "game/minigames/SnakeRating.h"

/// The snake league: the table, the league's emblem with the season countdown, a league game for
/// a try, or one extra game a day for a rewarded video. Shows the end-of-season window on top
/// while a season's reward waits.
class WindowSnakeRating : public WindowBase {
public:
    /// Stores the close action; the league result sets it through SetOnClose right after showing.
    void Init(std::function<void()> action) { _onClose = std::move(action); }
    void SetOnClose(std::function<void()> action) { _onClose = std::move(action); }
    bool HasCloseAction() const { return static_cast<bool>(_onClose); }

    /// A league game for one try; nothing without a try.
    void Play();
    /// A league game for a rewarded video, once a day; uses no try.
    void AdsPlay();
    void OnClickClose();

    void Close() override;
    void OnShow(const WindowShowSettings& settings) override;

    template <class V>
    void Fields(V& v) {
        v("_playButton", _playButton);
        v("_adsPlayButton", _adsPlayButton);
        v("_leagueSystem", _leagueSystem);
        v("_gameAttempts", _gameAttempts);
        v("_snakeRating", _snakeRating);
    }

    /// The play buttons follow the tries left.
    void Update() override;

private:
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _adsPlayButton;
    engine::Ref<SnakeLeagueSystem> _leagueSystem;
    engine::Ref<SnakeGameAttempts> _gameAttempts;
    engine::Ref<SnakeRating> _snakeRating;
    std::function<void()> _onClose;
};
