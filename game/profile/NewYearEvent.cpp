/*
 * Keeps the New Year prize ladder's state and hands out its prizes. A completed stage raises the
 * ready flag, and TakePrize turns that flag into one step up the ladder, a grant through the shop
 * and two windows in a row. State changes other than SetReady and UnLocked end in Save, which
 * writes the whole profile before telling listeners.
 */
#include "game/profile/NewYearEvent.h"

#include "engine/core/Log.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/ShopController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/records/NewYearEvent.h"

namespace Core::Profile {

NewYearEvent::NewYearEvent()
    : Timer(NowUnixSeconds() + Duration), _data(&Manager<ProviderManager>::Instance()->Data().NewYearData()) {}

// Delegation first makes a complete new record, so a null `data` still leaves a fresh timer and
// the prize table bound.
NewYearEvent::NewYearEvent(const Dto::Profile::NewYearEvent* data) : NewYearEvent() {
    if (!data) return;
    PrizeGot = data->PrizeGot;
    Timer = data->Timer;
    TimerNextPrize = data->TimerNextPrize;
    LastStage = data->LastLevel;
}

void NewYearEvent::FirstShowed() {
    IsFistShowed = true;
    Save();
}

void NewYearEvent::ShowLastPrize() {
    ShowedLastPrize = true;
    Save();
}

void NewYearEvent::SetLevel(int, bool completed) {
    if (completed) {
        PrizeReadyToTake = true;
        ++LastStage;
    }
    Save();
}

void NewYearEvent::TakePrize(bool force, const std::function<void()>& after) {
    if (!force && !PrizeReadyToTake) {
        if (after) after();
        return;
    }
    PrizeReadyToTake = false;
    const auto& prizes = _data->Rewards();
    const int count = static_cast<int>(prizes.size());
    if (PrizeGot + 1 >= count || PrizeGot + 1 < 0) {
        engine::Log::Error("no" + std::to_string(count) + ":" + std::to_string(PrizeGot));
        if (after) after();
        return;
    }
    const auto& prize = prizes[static_cast<size_t>(PrizeGot + 1)];
    // PrizeGot is still the previous index here: -1 to 2 means prizes 0 to 3 start the wait, and
    // prize 4 starts none.
    if (PrizeGot <= 2) {
        ShowedLastPrize = false;
        TimerNextPrize = NowUnixSeconds() + PrizeWait;
    }
    ++PrizeGot;
    std::vector<PurchaseContainer> granted;
    if (ShopController* shop = ShopController::Find()) granted = shop->ReceivePurchaseList(prize.Rewards);
    Save();
    ProfileWindows::Show(ProfileWindow::NewYearEventReward, {},
                         [granted, after] { ProfileWindows::Show(ProfileWindow::Reward, granted, after); });
}

void NewYearEvent::Save() {
    ProfilerController::SaveProfile();
    OnUpdateEvent.Invoke();
}

}  // namespace Core::Profile
