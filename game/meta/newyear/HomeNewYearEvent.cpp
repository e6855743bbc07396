/*
 * Takes the home screen's New Year button through a single routine. Appear removes the button when
 * the event is missing, ended or has given all its prizes; otherwise it sets the background and
 * the dot, then either opens the button at once or plays the unlocking steps. The saved _unlocked
 * flag, read in Awake before the routine starts, picks the path and also decides whether OnClick
 * does anything.
 */
#include "game/meta/newyear/HomeNewYearEvent.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/time/TimeHelper.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/newyear/NewYearEventHook.h"
#include "game/meta/newyear/NewYearHome.h"
#include "game/meta/newyear/WindowNewYearEvent.h"
#include "game/meta/newyear/WindowNewYearEventPreview.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfilerController.h"

namespace {

// Stops at the first active window that implements INewYearHomeWindow; with none active, the
// sprite is simply not applied.
void SetHomeBackground(const std::shared_ptr<engine::Sprite>& sprite) {
    for (WindowBase* window : engine::FindObjectsOfType<WindowBase>())
        if (auto* home = dynamic_cast<INewYearHomeWindow*>(window); home && window->IsActiveAndEnabled()) {
            home->SetHomeBackground(sprite);
            return;
        }
}
}  // namespace

void HomeNewYearEvent::Awake() {
    _unlocked = PrefsHelper::LoadDefault(PrefsType::NewYearUnlocked, false);
    if (engine::GameObject* hand = _hand.Get()) hand->SetActive(false);
}

engine::Routine HomeNewYearEvent::Appear() {
    Core::Profile::NewYearEvent* event = CurrentNewYearEvent();
    if (!event || event->IsEnded() || event->AllPrizeReceived()) {
        End();
        co_return;
    }
    SetHomeBackground(_backgroundNewYear);
    // The locked look is the starting point for both paths below, and each of them later calls
    // Show.
    Hide();
    // The dot lights once the next prize's time has passed: with a time of 100 it is off at 100
    // and on at 101.
    if (NotificationDot* dot = _dot.Get()) dot->Show(event->TimerNextPrize < Core::Profile::NowUnixSeconds());
    WindowManager& windows = *Manager<WindowManager>::Instance();
    if (_unlocked) {
        Show();
        // The calendar opens by itself only while ShowedLastPrize is unset and PrizeGot differs
        // from -1.
        if (!event->ShowedLastPrize && event->PrizeGot != -1)
            if (WindowNewYearEvent* calendar = windows.TryShow<WindowNewYearEvent>()) calendar->Init([] {});
        co_return;
    }
    co_await engine::WaitForSeconds(UnlockStep);
    // The hand and the tweens are played only while IsFistShowed is unset. The second wait lasts
    // as long as the tweens, so the preview opens when they are due to end.
    if (!event->IsFistShowed) {
        if (engine::GameObject* hand = _hand.Get()) hand->SetActive(true);
        engine::Tweens::PunchScale(GetTransform(), {0.5f, 0.5f, 0.5f}, UnlockStep, 10, 1);
        if (engine::CanvasGroup* group = _canvasGroup.Get()) engine::Tweens::Fade(*group, 1.0f, UnlockStep);
    }
    co_await engine::WaitForSeconds(UnlockStep);
    windows.TryShow<WindowNewYearEventPreview>();
    // Clicks are ignored up to this point. The flag is also saved, so the next Awake takes the
    // short path without the preview.
    _unlocked = true;
    event->FirstShowed();
    PrefsHelper::Save(PrefsType::NewYearUnlocked, true);
    Show();
}

void HomeNewYearEvent::Show() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
    if (engine::GameObject* locker = _locker.Get()) locker->SetActive(false);
    if (engine::GameObject* open = _open.Get()) open->SetActive(true);
    // The remaining time is written once per call and does not count down by itself.
    const Core::Profile::NewYearEvent* event = CurrentNewYearEvent();
    if (engine::Text* timer = _timer.Get(); timer && event)
        timer->SetText(
            TimeHelper::FormatTimeLeft(event->Timer - Core::Profile::NowUnixSeconds(), true, true, true, false));
}

void HomeNewYearEvent::Hide() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(LockedAlpha);
    if (engine::GameObject* locker = _locker.Get()) locker->SetActive(true);
    if (engine::GameObject* open = _open.Get()) open->SetActive(false);
}

void HomeNewYearEvent::OnClick() {
    if (_unlocked) Manager<WindowManager>::Instance()->TryShow<WindowNewYearEvent>();
}

void HomeNewYearEvent::End() { engine::Destroy(&GetGameObject()); }
