/*
 * Draws the ladder from the profile's chest record and sends claims back to it. Init is the single
 * drawing path: it runs on the record's update event and after each claim, and hands every cell
 * the click handlers that lead to OnClickGet or OnClickGetAds. The video path ends in OnClickGet
 * too, so both ways claim through the record's GetReward. The record is looked up afresh at each
 * use, because it belongs to the current profile.
 */
#include "game/ui/windows/WindowChestReward.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/audio/AudioManager.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/RewardChest.h"
#include "game/profile/data/RewardChestData.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/windows/PopScale.h"

namespace {
void PlaySound(std::string_view id) {
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot(id);
}
// The cast keeps the division from dropping the fraction: 2 of 5 gives 0.4.
float BarAmount(int received) { return static_cast<float>(received) / WindowChestReward::VideoSteps; }
}  // namespace

Core::Profile::RewardChest* WindowChestReward::Record() {
    Core::Profile::Player* player = ProfilerController::Current();
    return player ? &player->RewardChest : nullptr;
}

void WindowChestReward::OnCreated() {
    // Sets the bar at once, so that the tween in Init starts from the true amount.
    if (engine::Image* bar = _fillBar.Get())
        if (const Core::Profile::RewardChest* chest = Record())
            bar->SetFillAmount(BarAmount(chest->CountRewardReceived));
    WindowBase::OnCreated();
}

void WindowChestReward::Start() {
    _listened = Record();
    // The handler holds a Ref rather than `this`, since it may be called after the window is gone.
    if (_listened)
        _updateListener = _listened->OnUpdate.AddListener([self = engine::Ref<WindowChestReward>(this)] {
            if (WindowChestReward* window = self.Get()) window->Init();
        });
}

void WindowChestReward::OnDestroy() {
    // The record may have gone with its profile (a new one loaded): only the live one is left.
    if (_listened && Provided<IGameRoot>::IsExist() && _listened == Record())
        _listened->OnUpdate.RemoveListener(_updateListener);
    _listened = nullptr;
    WindowBase::OnDestroy();
}

void WindowChestReward::Close() {
    WindowBase::Close();
    PlaySound("click");
}

void WindowChestReward::Init() {
    const Core::Profile::RewardChest* chest = Record();
    if (!chest) return;
    const int received = chest->CountRewardReceived;
    const int watched = chest->CountAdsWatched;
    const auto& rewards = chest->Static().Rewards();
    const auto onGet = [self = engine::Ref<WindowChestReward>(this)] {
        if (WindowChestReward* window = self.Get()) window->OnClickGet();
    };
    const auto onGetAds = [self = engine::Ref<WindowChestReward>(this)] {
        if (WindowChestReward* window = self.Get()) window->OnClickGetAds();
    };
    // Goes true at the first unclaimed cell, so at most one cell is claimable. With 2 received and
    // 3 watched, cells 0 and 1 are claimed, cell 2 gets the plain button because 2 < 3, and cell 3
    // is still ahead. With 2 watched, cell 2 asks for a video instead.
    bool claimableBefore = false;
    for (size_t i = 0; i < _items.size(); ++i) {
        WindowChestRewardItem* cell = _items[i].Get();
        if (!cell) continue;
        const int step = static_cast<int>(i);
        const bool canGet = !claimableBefore && step >= received;
        claimableBefore = claimableBefore || canGet;
        // Cells past the ladder's end show no count.
        const int count = i < rewards.size() ? rewards[i].Count : 0;
        cell->Init(count, canGet, step < received, step >= watched, onGet, onGetAds);
    }
    // The chest is no numbered step: its state comes from CanGetChest, and it asks for a video
    // until 5 have been watched.
    if (WindowChestRewardItem* chestCell = _chest.Get())
        chestCell->Init(0, chest->CanGetChest(), chest->CanGetChest(), watched < VideoSteps, onGet, onGetAds);
    if (engine::Image* bar = _fillBar.Get()) {
        // Init can run again within the 0.6 s, and two fills would then pull the bar to different
        // amounts.
        engine::Tweens::Kill(bar);
        engine::Tweens::Fill(*bar, BarAmount(received), 0.6f).SetTarget(bar);
    }
    if (engine::RectTransform* root = _root.Get()) PopScale(*root, 0.8f, 1.2f);
}

void WindowChestReward::OnClickGetAds() {
    engine::Log::Info("++++++");
    PlaySound("click");
    // The claim waits for the video's callback; without an ads manager the click just plays its
    // sound.
    if (AdsManager* ads = AdsManager::instance.Get())
        ads->ShowRewardVideo("", [self = engine::Ref<WindowChestReward>(this)] {
            if (WindowChestReward* window = self.Get()) window->OnClickGet();
        });
}

void WindowChestReward::OnClickGet() {
    PlaySound("click");
    engine::Log::Info("------");
    PlaySound("open_chest_2");
    engine::Log::Info("======");
    // The claim must come before the redraw, which reads the counts it changes.
    if (Core::Profile::RewardChest* chest = Record()) chest->GetReward();
    Init();
}
