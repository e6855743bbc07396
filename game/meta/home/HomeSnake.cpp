/*
 * Draws the home tile from a player timer. Start sets the lock, the dot and the lock text once,
 * then OnTick redraws the rest on every seconds tick. The lock object's active state doubles as
 * the switch that later ticks read, so a locked tile is left as Start drew it.
 */
#include "game/meta/home/HomeSnake.h"

#include <string>

#include "game/core/events/ClockEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/time/TimeHelper.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/TimerCounter.h"

void HomeSnake::Start() {
    _subscriber = std::make_unique<EventsSubscriber<HomeSnake>>(this);
    _subscriber->Subscribe(EventHandler<SecondsTickEvent>::Bind<&HomeSnake::OnSecondsTick>(this));
    const Core::Profile::Player* player = ProfilerController::Current();
    _timer = player ? player->TimerCounter.GetTimer(TimerType::LevelSnake) : nullptr;
    const int last = player ? player->Progress.LastCompletedStageNumber() : -1;
    // Without a player the number is -1, so the tile stays locked. A last completed number of 1 is
    // still locked and 2 opens it.
    const bool open = last > OpenAfterStage;
    if (engine::GameObject* lock = _lock.Get()) lock->SetActive(!open);
    if (NotificationDot* dot = _dot.Get()) dot->Show(open);
    if (engine::Text* title = _titleLock.Get(); title && !open)
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            title->SetText(FormatText(localization->GetLocale(*title, "window_home_level_up_lock", false),
                                      {std::to_string(LockTitleStage)}));
    OnTick();
}

void HomeSnake::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    Behaviour::OnDestroy();
}

void HomeSnake::OnTick() {
    // A lock that was never assigned counts as open here.
    if (const engine::GameObject* lock = _lock.Get(); lock && lock->ActiveSelf()) return;
    if (!_timer) return;
    engine::Text* title = _title.Get();
    engine::Image* bar = _bar.Get();
    NotificationDot* dot = _dot.Get();
    if (_timer->IsFull()) {
        if (title) title->SetText("");
        if (dot) dot->Show(true, _timer->MaxCapacity);
        if (bar) bar->SetFillAmount(1.0f);
        return;
    }
    // The casts keep the fraction: 2 of 5 fills the bar to 0.4, where integer division would give
    // 0.
    if (bar && _timer->MaxCapacity > 0)
        bar->SetFillAmount(static_cast<float>(_timer->CurrentCapacity) / static_cast<float>(_timer->MaxCapacity));
    if (title) title->SetText(TimeHelper::FormatTimeLeftNumber(_timer->TimeLeft(), false, false));
    if (dot) dot->Show(true, _timer->CalculateCurrentCapacity());
}
