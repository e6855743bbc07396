/*
 * Gives two ways out of a gold shortage: a rewarded video that pays into the wallet and then
 * closes the window, or the shop opened on its gold. Close and OnDestroy both drop the video
 * listener, so it goes whichever way the window ends.
 */
#include "game/ui/windows/WindowNotEnoughsGold.h"

#include "game/core/windows/WindowManager.h"
#include "game/profile/ProfilerController.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/windows/WindowShop.h"

void WindowNotEnoughsGold::OnClickShowVideo() {
    // The gold is paid by the video's own completion only, so one video pays once; the
    // video-completed event merely lets the handler go.
    _videoCompleted.Listen([self = engine::Ref<WindowNotEnoughsGold>(this)](AdSource, AdType, bool) {
        if (WindowNotEnoughsGold* window = self.Get()) window->_videoCompleted.Remove();
    });
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    // The callback holds a Ref, not a bare pointer, because the window may be gone when the video
    // ends; the gold is paid even then.
    ads->ShowRewardVideo("", [self = engine::Ref<WindowNotEnoughsGold>(this)] {
        if (Core::Profile::Player* player = ProfilerController::Current())
            player->Wallet.Add(WalletCurrencyType::Gold, VideoGold);
        if (WindowNotEnoughsGold* window = self.Get()) window->Close();
    });
}

void WindowNotEnoughsGold::OnClickShop() {
    Close();
    if (WindowShop* shop = Manager<WindowManager>::Instance()->TryShow<WindowShop>()) {
        shop->Init();
        shop->OpenGold();
    }
}

void WindowNotEnoughsGold::Close() {
    _videoCompleted.Remove();
    WindowBase::Close();
}

void WindowNotEnoughsGold::OnDestroy() {
    _videoCompleted.Remove();
    WindowBase::OnDestroy();
}
