/*
 * Holds the flow shared by the mini-game start windows: wait for an attempt or earn one with a
 * video, then play. Init caches the timer for _type and sets the buttons, and each second tick
 * renews the wait text and the buttons. Derived classes supply only the constructor values and
 * Launch, which runs after an attempt has been subtracted.
 */
#include "game/minigames/WindowMinigameStart.h"

#include "game/core/events/ClockEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/time/TimeHelper.h"
#include "game/minigames/MinigameGates.h"
#include "game/profile/TimerCounter.h"
#include "game/services/ads/AdsManager.h"

void WindowMinigameStart::Init() {
    if (!_subscriber) _subscriber = std::make_unique<EventsSubscriber<WindowMinigameStart>>(this);
    _subscriber->Subscribe(EventHandler<SecondsTickEvent>::Bind<&WindowMinigameStart::OnSecondsTick>(this));
    if (engine::Text* disc = _titleDisc.Get())
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            disc->SetText(localization->GetLocale(*disc, "window_daily_mite_hunt_start_disc", false));
    _timer = MinigameGates::Timer(_type);
    SetButtons();
}

// The wait text is first written here, on a tick after Init; without a timer the window stays as
// Init left it.
void WindowMinigameStart::OnSecondsTick(const SecondsTickEvent&) {
    if (!_timer) return;
    if (engine::Text* timer = _titleTimer.Get())
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            timer->SetText(FormatText(localization->GetLocale(*timer, "window_daily_mite_hunt_start_wait", false),
                                      {TimeHelper::FormatTimeLeftNumber(_timer->TimeLeft(), false, false)}));
    SetButtons();
}

// A missing timer counts as zero attempts, which shows the video button and hides play.
void WindowMinigameStart::SetButtons() {
    const int capacity = _timer ? _timer->CalculateCurrentCapacity() : 0;
    if (engine::GameObject* play = _playButton.Get()) play->SetActive(capacity > 0);
    if (engine::GameObject* ads = _playByAdsButton.Get()) ads->SetActive(capacity <= 0);
}

void WindowMinigameStart::OnClickPlay() {
    const auto timer = MinigameGates::Timer(_type);
    if (timer && timer->Subtract()) Launch();
}

void WindowMinigameStart::OnClickAds() {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    // The attempts must be added before OnClickPlay, which subtracts one: with _videoAttempts at 1
    // and none stored, the count goes 0, 1, 0 and the game starts. The Ref covers a window
    // destroyed during the video.
    ads->ShowRewardVideo(_videoPlacement, [self = engine::Ref<WindowMinigameStart>(this)] {
        WindowMinigameStart* window = self.Get();
        if (!window) return;
        if (window->_timer) window->_timer->AddCapacity(window->_videoAttempts);
        window->OnClickPlay();
    });
}

void WindowMinigameStart::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    WindowBase::OnDestroy();
}
