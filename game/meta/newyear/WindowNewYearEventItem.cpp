/*
 * Draws one calendar prize by comparing its index with PrizeGot. Init hides all five looks, then
 * shows those of the matching state, and plays a delayed swap when the change has not been shown
 * yet. It also keeps a pointer to the profile's record, from which Update rewrites the countdown.
 * The play button looks the profile up again and starts the stage after LastStage.
 */
#include "game/meta/newyear/WindowNewYearEventItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/time/TimeHelper.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/data/StageData.h"
#include "game/profile/data/StageList.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& look, bool on) {
    if (engine::GameObject* object = look.Get()) object->SetActive(on);
}
}  // namespace

void WindowNewYearEventItem::Init(int index) {
    Core::Profile::Player* player = ProfilerController::Current();
    _newYearEvent = player ? &player->NewYearEvent : nullptr;
    // Init can run again while a change is still playing. Stopping the routine and the tween first
    // keeps their late steps from switching looks on or off after the reset below.
    StopAllRoutines();
    _swap.Kill();
    for (const auto* look : {&_take, &_time, &_closed, &_toked, &_tokedCheck}) Show(*look, false);
    if (!_newYearEvent) return;
    const int got = _newYearEvent->PrizeGot;
    const bool shown = _newYearEvent->ShowedLastPrize;
    // PrizeGot is the index of the newest prize, not a count: with 2, items 0 and 1 are drawn as
    // taken at once, and item 2 only when its change has been shown before.
    if (index < got || (index == got && shown)) {
        Show(_toked, true);
        Show(_tokedCheck, true);
    } else if (index == got) {
        Show(_take, true);
        // The routine and the swap share the same 0.5 second delay, so the taken look comes on
        // about when the other goes off and the swell begins. The check mark follows when the
        // swell has settled, 0.3 + 0.15 seconds later.
        StartRoutine(ShowLate(_toked.Get()));
        Swap(_take.Get(), _toked.Get(), ShowDelay, _tokedCheck.Get());
    } else if (index == got + 1 && Core::Profile::NowUnixSeconds() >= _newYearEvent->TimerNextPrize) {
        // The wait is over, so the item after the newest prize can be played, whether or not that
        // prize has been shown; with PrizeGot 2 this is item 3.
        Show(_take, true);
    } else if (index == got + 1 && shown) {
        Show(_time, true);
    } else if (index == got + 1) {
        Show(_closed, true);
        // The countdown comes on after 0.5 seconds but the locked look goes off only after 1.0, so
        // both are visible for half a second before the swell.
        StartRoutine(ShowLate(_time.Get()));
        Swap(_closed.Get(), _time.Get(), 1.0f, nullptr);
    } else {
        Show(_closed, true);
    }
}

void WindowNewYearEventItem::Swap(engine::GameObject* from, engine::GameObject* to, float delay,
                                  engine::GameObject* after) {
    // Without a target nothing is scheduled, and `from` stays visible.
    if (!to) return;
    engine::Transform& grown = to->GetTransform();
    // A swap killed midway can leave the object enlarged, so it starts again from full size.
    grown.SetLocalScale(engine::Vector3::One());
    engine::Sequence swap = engine::Tweens::NewSequence();
    _swap = swap;
    swap.AppendInterval(delay);
    swap.AppendCallback([from = engine::Ref<engine::GameObject>(from)] {
        if (engine::GameObject* object = from.Get()) object->SetActive(false);
    });
    swap.Append(engine::Tweens::Scale(grown, 1.1f, 0.3f));
    swap.Append(engine::Tweens::Scale(grown, 1.0f, 0.15f));
    swap.AppendCallback([after = engine::Ref<engine::GameObject>(after)] {
        if (engine::GameObject* object = after.Get()) object->SetActive(true);
    });
    swap.SetTarget(&grown);
    swap.SetUpdate(engine::UpdateType::RealTime);
}

engine::Routine WindowNewYearEventItem::ShowLate(engine::GameObject* target) {
    // The object may be destroyed during the wait, so it is held as a Ref and looked up again
    // afterwards; the callbacks in Swap do the same.
    const engine::Ref<engine::GameObject> look(target);
    co_await engine::WaitForSecondsRealtime(ShowDelay);
    if (engine::GameObject* object = look.Get()) object->SetActive(true);
}

void WindowNewYearEventItem::Update() {
    if (!_newYearEvent) return;
    if (engine::Text* timer = _timer.Get())
        timer->SetText(TimeHelper::FormatTimeLeftNumber(_newYearEvent->TimerNextPrize - Core::Profile::NowUnixSeconds(),
                                                        true, false));
}

void WindowNewYearEventItem::OnClickPlay() {
    Manager<AudioManager>::Instance()->PlayOneShot("ButtonClick");
    Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    const int next = player->NewYearEvent.LastStage + 1;
    const auto& preset = Manager<ProviderManager>::Instance()->Data().StageData().StageNewYearPreset();
    // The next stage must be a valid index: with five stages, LastStage 3 gives 4 and plays, while
    // LastStage 4 gives 5 and nothing starts.
    if (preset && next < static_cast<int>(preset->Stages().size())) player->Progress.PlayNewYear(next);
}
