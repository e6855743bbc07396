#pragma once

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/windows/WindowBase.h"
#include "game/profile/TimerType.h"

namespace Core::Profile {
class Timer;
}
struct SecondsTickEvent;

/// The window a mini-game's entry opens when no attempt is left: the time to the next attempt,
/// and a rewarded video that gives attempts and starts a game at once. A closed window kept for
/// reuse goes on ticking until the scene load destroys it.
class WindowMinigameStart : public WindowBase {
public:
    /// Fills and arms the window; a repeated call adds no second tick handler.
    void Init();
    /// Uses an attempt and, when one was left, starts the game.
    void OnClickPlay();
    /// A rewarded video; when watched, adds the video's attempts and plays.
    void OnClickAds();

    template <class V>
    void Fields(V& v) {
        v("_playButton", _playButton);
        v("_playByAdsButton", _playByAdsButton);
        v("_titleDisc", _titleDisc);
        v("_titleTimer", _titleTimer);
        v("_goldGet", _goldGet);
    }

protected:
    WindowMinigameStart(TimerType type, int videoAttempts, std::string_view videoPlacement)
        : _type(type), _videoAttempts(videoAttempts), _videoPlacement(videoPlacement) {}
    /// Loads the mini-game.
    virtual void Launch() = 0;
    void OnDestroy() override;

private:
    void OnSecondsTick(const SecondsTickEvent&);
    void SetButtons();

    TimerType _type;
    int _videoAttempts;
    std::string_view _videoPlacement;
    engine::Ref<engine::GameObject> _playButton;
    engine::Ref<engine::GameObject> _playByAdsButton;
    engine::Ref<engine::Text> _titleDisc;
    engine::Ref<engine::Text> _titleTimer;
    int _goldGet = 0;
    std::shared_ptr<Core::Profile::Timer> _timer;
    std::unique_ptr<EventsSubscriber<WindowMinigameStart>> _subscriber;
};
