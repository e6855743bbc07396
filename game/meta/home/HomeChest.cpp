/*
 * Keeps the chest tile in step with the player's reward chest record. Start sets the bar, then
 * listens to the record and to closing windows, and both routes lead back to Init, which picks the
 * buttons and animates the bar. The clicks open the chest window, directly or after a rewarded
 * video.
 */
#include "game/meta/home/HomeChest.h"

#include "engine/tween/Tweens.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/events/WindowEvents.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/windows/WindowChestReward.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(active);
}
}  // namespace

Core::Profile::RewardChest* HomeChest::Record() {
    Core::Profile::Player* player = ProfilerController::Current();
    return player ? &player->RewardChest : nullptr;
}

float HomeChest::GetFill() {
    const Core::Profile::RewardChest* chest = Record();
    // The cast comes before the division so that partly climbed steps give a fraction.
    return chest ? static_cast<float>(chest->CountRewardReceived) / WindowChestReward::VideoSteps : 0.0f;
}

void HomeChest::Start() {
    // The bar takes its value at once, so the delayed tween in Init does not sweep up from the
    // scene's initial fill.
    if (engine::Image* bar = _fillBar.Get()) bar->SetFillAmount(GetFill());
    Init();
    _subscriber = std::make_unique<EventsSubscriber<HomeChest>>(this);
    _subscriber->Subscribe(EventHandler<WindowCloseEvent>::Bind<&HomeChest::OnWindowClose>(this));
    _listened = Record();
    // The listener holds a Ref, because the record belongs to the profile and can outlive this
    // tile.
    if (_listened)
        _updateListener = _listened->OnUpdate.AddListener([self = engine::Ref<HomeChest>(this)] {
            if (HomeChest* chest = self.Get()) chest->OnUpdate();
        });
}

void HomeChest::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    // The record may have gone with its profile (a new one loaded): only the live one is left.
    if (_listened && Provided<IGameRoot>::IsExist() && _listened == Record())
        _listened->OnUpdate.RemoveListener(_updateListener);
    _listened = nullptr;
    Behaviour::OnDestroy();
}

void HomeChest::Init() {
    const Core::Profile::RewardChest* chest = Record();
    // Without a record nothing can be claimed, so the video button shows.
    const bool canGet = chest && chest->CanGet();
    SetActive(_button, canGet);
    SetActive(_buttonGet, canGet);
    SetActive(_buttonAds, !canGet);
    if (engine::Image* bar = _fillBar.Get()) {
        // Init may run again before the last fill ends, and two tweens would pull the bar to
        // different values.
        engine::Tweens::Kill(bar);
        engine::Tweens::Fill(*bar, GetFill(), FillTime).SetDelay(FillDelay).SetTarget(bar);
    }
}

void HomeChest::OnWindowClose(const WindowCloseEvent& e) {
    // The cast yields null for other windows, so only a closing chest window refreshes the tile.
    if (dynamic_cast<const WindowChestReward*>(e.Window.Get())) Init();
}

void HomeChest::ShowChestWindow() {
    if (auto* window = Manager<WindowManager>::Instance()->TryShow<WindowChestReward>()) window->Init();
}

void HomeChest::OnClickBack() { ShowChestWindow(); }

void HomeChest::OnClickGet() {
    ShowChestWindow();
    Init();
}

void HomeChest::OnClickAds() {
    if (AdsManager* ads = AdsManager::instance.Get())
        ads->ShowRewardVideo("000", [self = engine::Ref<HomeChest>(this)] {
            // The tile may be gone by the time the video ends; then no window opens.
            if (self) ShowChestWindow();
        });
}
