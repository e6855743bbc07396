/*
 * Presents a finished hunt's gold and record frame, and offers another hunt for a stored attempt
 * or a rewarded video. Init caches the attempts timer and subscribes to the one-second tick; from
 * then on OnTick keeps the bar and the buttons current. Both ways to play end in OnClickPlay,
 * which takes an attempt before it loads the level.
 */
#include "game/minigames/WindowDailyMiteHuntCompleted.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/time/TimeHelper.h"
#include "game/core/windows/WindowManager.h"
#include "game/minigames/MinigameGates.h"
#include "game/minigames/WindowMinigames.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/TimerCounter.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/widgets/FillBarSections.h"

namespace {
constexpr float BorderSwell = 1.3f;
constexpr float BorderTime = 0.3f;
}  // namespace

void WindowDailyMiteHuntCompleted::Init(bool record, int goldGet) {
    _goldGet = goldGet;
    // The window may be filled more than once; the existing subscriber keeps a second Init from
    // adding another tick handler.
    if (!_subscriber) {
        _subscriber = std::make_unique<EventsSubscriber<WindowDailyMiteHuntCompleted>>(this);
        _subscriber->Subscribe(
            EventHandler<SecondsTickEvent>::Bind<&WindowDailyMiteHuntCompleted::OnSecondsTick>(this));
    }
    engine::GameObject* border = _recordBorder.Get();
    if (border) border->SetActive(record);
    if (engine::Text* disc = _titleDisc.Get())
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            disc->SetText(FormatText(localization->GetLocale(*disc, "window_daily_mite_hunt_complete_disc", false),
                                     {std::to_string(_goldGet)}));
    const Core::Profile::Player* player = ProfilerController::Current();
    _timer = player ? player->TimerCounter.GetTimer(TimerType::LevelDailyMiteHunt) : nullptr;
    SetButtons();
    // The border's own scale is read first, so the pulse swells to 1.3 times that scale in 0.3
    // seconds and returns to it in another 0.3.
    if (border && record) {
        engine::Transform& transform = border->GetTransform();
        const engine::Vector3 scale = transform.LocalScale();
        engine::Sequence pulse = engine::Tweens::NewSequence();
        pulse.Append(engine::Tweens::Scale(transform, scale * BorderSwell, BorderTime));
        pulse.Append(engine::Tweens::Scale(transform, scale, BorderTime));
        pulse.SetTarget(&transform);
    }
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("level_daily_complete");
    // The capacity check avoids a division by zero, and the casts keep the fraction: 1 attempt of
    // 4 gives 0.25, not 0.
    if (FillBarSections* bar = _bar.Get(); bar && _timer && _timer->MaxCapacity > 0)
        bar->Init(_timer->MaxCapacity,
                  static_cast<float>(_timer->CurrentCapacity) / static_cast<float>(_timer->MaxCapacity), "");
    OnTick();
}

// Exactly one of the two buttons is active at a time. A missing timer counts as no attempts, so it
// leads to the video button.
void WindowDailyMiteHuntCompleted::SetButtons() {
    const int capacity = _timer ? _timer->CalculateCurrentCapacity() : 0;
    if (engine::GameObject* play = _playButton.Get()) play->SetActive(capacity > 0);
    if (engine::GameObject* ads = _playByAdsButton.Get()) ads->SetActive(capacity <= 0);
}

void WindowDailyMiteHuntCompleted::OnTick() {
    if (!_timer) return;
    if (FillBarSections* bar = _bar.Get()) {
        bar->SetTitle(TimeHelper::FormatTimeLeftNumber(_timer->TimeLeft(), true, true));
        bar->Show(_timer->CurrentCapacity > 0 ? 1.0f : 0.0f);
    }
    SetButtons();
}

void WindowDailyMiteHuntCompleted::OnClickPlay() {
    Core::Profile::Player* player = ProfilerController::Current();
    const auto timer = player ? player->TimerCounter.GetTimer(TimerType::LevelDailyMiteHunt) : nullptr;
    if (timer && timer->Subtract()) LevelHelper::PlayDaily();
}

void WindowDailyMiteHuntCompleted::OnClickAds() {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    // The window may be gone by the time the video ends, so the callback holds a Ref and checks
    // it. The attempt is added before OnClickPlay because that call has to subtract one.
    ads->ShowRewardVideo("0000", [self = engine::Ref<WindowDailyMiteHuntCompleted>(this)] {
        WindowDailyMiteHuntCompleted* window = self.Get();
        if (!window) return;
        if (window->_timer) window->_timer->AddCapacity(1);
        window->OnClickPlay();
    });
}

void WindowDailyMiteHuntCompleted::OnClickClose() {
    // ScrollTo comes after the show, since each show of that window resets it to panel 0; the hunt
    // is panel 2.
    WindowMinigames* minigames = Manager<WindowManager>::Instance()->TryShow<WindowMinigames>();
    if (!minigames) return;
    minigames->SetOnClose(MinigameGates::LoadHome());
    minigames->ScrollTo(2);
}

void WindowDailyMiteHuntCompleted::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    WindowBase::OnDestroy();
}
