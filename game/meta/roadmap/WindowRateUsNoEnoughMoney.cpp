/*
 * Works out how much gold the player lacks, shows it, and pays it out when a rewarded video grants
 * its reward. Initialize fixes the amount and stores both callbacks before either button is used.
 * Each exit runs its callback and then closes the window, and closing or destroying it also ends
 * the video listening.
 */
#include "game/meta/roadmap/WindowRateUsNoEnoughMoney.h"

#include <algorithm>
#include <string>

#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/ads/AdsManager.h"

std::int64_t WindowRateUsNoEnoughMoney::GoldToGrant(std::int64_t need, std::int64_t balance, std::int64_t minimum) {
    // With need 500, balance 430 and minimum 100 the gap is 70, so 100 is granted; with balance
    // 100 it is 400. A balance above the need also yields the minimum.
    return std::max(need - balance, minimum);
}

void WindowRateUsNoEnoughMoney::Initialize(std::int64_t goldNeed, std::function<void()> onClickReplay,
                                           std::function<void()> onGetGold) {
    const Core::Profile::Player* player = ProfilerController::Current();
    // Without a current player the balance counts as 0, so the full need is offered.
    const std::int64_t balance = player ? player->Wallet.Get(WalletCurrencyType::Gold) : 0;
    const auto& prices = Manager<ProviderManager>::Instance()->Data().StageData().StagePrice();
    _goldRequire = GoldToGrant(goldNeed, balance, prices ? prices->MinimumGold() : 0);
    _replayAction = std::move(onClickReplay);
    _getGoldAction = std::move(onGetGold);
    if (engine::Text* title = _goldTitle.Get()) title->SetText(std::to_string(_goldRequire));
}

void WindowRateUsNoEnoughMoney::OnClickAd() {
    const engine::Ref<WindowRateUsNoEnoughMoney> self(this);
    // Listening starts before the ad is requested, so a result that comes back at once is not
    // missed.
    _videoCompleted.Listen([self](AdSource source, AdType type, bool shown) {
        if (WindowRateUsNoEnoughMoney* window = self.Get()) window->OnVideoCompleted(source, type, shown);
    });
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    ads->ShowRewardVideo("", [self] {
        if (WindowRateUsNoEnoughMoney* window = self.Get()) window->Grant();
    });
}

void WindowRateUsNoEnoughMoney::Grant() {
    if (Core::Profile::Player* player = ProfilerController::Current())
        player->Wallet.Add(WalletCurrencyType::Gold, _goldRequire);
    // Taken out of the member before the call, so the callback runs once even if it leads back
    // here.
    const std::function<void()> getGold = std::move(_getGoldAction);
    _getGoldAction = nullptr;
    if (getGold) getGold();
    Close();
}

void WindowRateUsNoEnoughMoney::OnVideoCompleted(AdSource, AdType, bool) {
    // The reward callback pays; paying here too would grant the gold twice for one video.
    _videoCompleted.Remove();
}

void WindowRateUsNoEnoughMoney::OnClickReplay() {
    const std::function<void()> replay = std::move(_replayAction);
    _replayAction = nullptr;
    if (replay) replay();
    Close();
}

void WindowRateUsNoEnoughMoney::OnClose() {
    // Removed in OnDestroy too, for a window destroyed without being closed.
    _videoCompleted.Remove();
    WindowBase::OnClose();
}

void WindowRateUsNoEnoughMoney::OnDestroy() {
    _videoCompleted.Remove();
    WindowBase::OnDestroy();
}
