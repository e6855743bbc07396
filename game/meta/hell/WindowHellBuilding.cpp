/*
 * Fills a build place's card once in Initialize, then Update keeps its countdown and camera
 * current. Initialize asks InitShopItem for the offer first, because an empty offer closes the
 * card before the rest is set. The single action button has two paths: gold that is ready is
 * harvested at once, otherwise a rewarded video leads to SpeedUp. Callbacks handed to the shop
 * row, the video event and the ads manager hold a Ref and test it, since they can fire after the
 * card is gone.
 */
#include "game/meta/hell/WindowHellBuilding.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/time/TimeHelper.h"
#include "game/meta/hell/HellOffer.h"
#include "game/meta/hell/HellPurchase.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/widgets/BuildingViewEvents.h"
#include "game/ui/windows/LocalizedText.h"

void WindowHellBuilding::Initialize(Scenes::HellScene::HellBuilding* build, int buildPlaceType,
                                    PreviewBuilding* prevBuilding) {
    // Held: an empty offer list closes this window.
    const engine::Ref<WindowHellBuilding> self(this);
    InitShopItem(buildPlaceType);
    if (!self) return;
    _build.Reset(build);
    _prevBuilding.Reset(prevBuilding);
    // No clamped time left equals -1, so the next Update is sure to write the timer even if the
    // new building shows the same second as the last one.
    _shownTimeLeft = -1;
    WindowHellBuildingStarts* stars = _stars.Get();
    // Nothing stands here yet: the timer, button and reward parts go dark and the stars show zero,
    // while the offer row filled above stays usable and Update can still follow the preview.
    if (!build || !build->Core || !build->Core->Static) {
        HideShowUIElements(false);
        if (stars) stars->Init(0);
        return;
    }
    // Has to come before the button is set up, because it switches the ads icon on and the
    // ready-to-collect case then switches it off again.
    HideShowUIElements(true);
    const Core::Profile::Player* player = ProfilerController::Current();
    const auto& record = build->Core->Static;
    const int owned = player && player->Hell.HasBuilding(record.get()) ? 1 : 0;
    try {
        if (build->Core->IsReadyToGetMoney()) {
            SetLocalizedText(_buttonTitle.Get(), "window_hell_building_get_money");
            if (engine::GameObject* icon = _adsIcon.Get()) icon->SetActive(false);
        } else {
            // The "30" is SpeedUpSeconds in minutes, 1800 / 60, written out as text; a change to
            // the constant needs the same change here.
            if (engine::Text* title = _buttonTitle.Get())
                if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
                    title->SetText(FormatText(localization->GetLocale(*title, "window_hell_building_speed_up", true),
                                              {"30", "0"}));
            if (engine::GameObject* icon = _adsIcon.Get()) icon->SetActive(true);
        }
    } catch (const std::exception& error) {
        // A failure in the button text is logged and goes no further, so the stars below are still
        // filled.
        engine::Log::Error(error.what());
    }
    // An owned record counts one star above its level: level 2 gives 3 when the player has it and
    // 2 when not. Without a player, owned is 0.
    if (stars) stars->Init(owned + record->Level());
}

// Offer.Building and offer.IsEmpty are tested separately: without a building the row keeps its
// previous content, and just IsEmpty closes the card. Callers must expect the window to be gone on
// return.
void WindowHellBuilding::InitShopItem(int buildPlaceType) {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    const HellOffer offer = HellOffer::For(player->Hell, buildPlaceType);
    if (offer.Building) {
        if (WindowHellShopItem* row = _windowHellShop.Get()) {
            const engine::Ref<WindowHellBuilding> self(this);
            row->Init(offer.Building, [self](WindowHellShopItem& item, const std::shared_ptr<Data::HellBuilding>& b) {
                if (WindowHellBuilding* card = self.Get()) card->OnClickBuy(item, b);
            });
        }
        if (EventManager* bus = Manager<EventManager>::Instance()) bus->Publish(HellViewBuildEvent{offer.Building});
    }
    if (offer.IsEmpty) Close();
}

void WindowHellBuilding::HideShowUIElements(bool shown) {
    if (engine::Text* timer = _timerTitle.Get()) timer->GetGameObject().SetActive(shown);
    if (engine::Text* title = _buttonTitle.Get()) title->GetGameObject().SetActive(shown);
    if (engine::GameObject* icon = _adsIcon.Get()) icon->SetActive(shown);
    if (engine::GameObject* block = _rewardBlock.Get()) block->SetActive(shown);
}

// A purchase that does not go through leaves the card open, so the player can try again.
void WindowHellBuilding::OnClickBuy(WindowHellShopItem&, const std::shared_ptr<Data::HellBuilding>& building) {
    if (BuyHellBuilding(building)) Close();
}

// Reached from the reward callback. The building may have disappeared during the video; the card
// then closes without speeding anything up.
void WindowHellBuilding::SpeedUp() {
    if (Scenes::HellScene::HellBuilding* build = _build.Get(); build && build->Core)
        build->Core->SpeedUp(SpeedUpSeconds);
    Close();
}

void WindowHellBuilding::OnClickSpeedUp() {
    Scenes::HellScene::HellBuilding* build = _build.Get();
    if (!build || !build->Core) return;
    if (build->Core->IsReadyToGetMoney()) {
        Core::Profile::Player* player = ProfilerController::Current();
        // A refused harvest keeps the card open, and either way no video is offered for gold that
        // is already ready.
        if (player && player->Hell.HarvestBuilding(build->Core)) Close();
        return;
    }
    const engine::Ref<WindowHellBuilding> self(this);
    // Listening starts before the video is requested, so a completion reported during that call is
    // not missed. OnVideoCompleted, OnClose and OnDestroy each end it.
    _videoCompleted.Listen([self](AdSource source, AdType type, bool shown) {
        if (WindowHellBuilding* card = self.Get()) card->OnVideoCompleted(source, type, shown);
    });
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    ads->ShowRewardVideo("000", [self] {
        if (WindowHellBuilding* card = self.Get()) card->SpeedUp();
    });
}

void WindowHellBuilding::OnVideoCompleted(AdSource, AdType, bool) {
    // The reward callback grants the speed-up; granting here too would give one video twice.
    _videoCompleted.Remove();
}

void WindowHellBuilding::OnClose() {
    _videoCompleted.Remove();
    WindowBase::OnClose();
}

void WindowHellBuilding::OnDestroy() {
    _videoCompleted.Remove();
    WindowBase::OnDestroy();
}

// Without a camera nothing below runs, the timer included. A standing building is followed in
// preference to the preview, and the countdown needs a building.
void WindowHellBuilding::Update() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const Scenes::HellScene::HellBuilding* build = _build.Get();
    const PreviewBuilding* preview = _prevBuilding.Get();
    const engine::Transform* target = build ? build->Center() : preview ? preview->Center() : nullptr;
    // Written when the second changes, so that a steady frame makes no text.
    if (engine::Text* timer = _timerTitle.Get(); build && timer) {
        const long long left = std::max(build->GetTimeLeft(), 0LL);
        if (left != _shownTimeLeft) {
            timer->SetText(TimeHelper::FormatTimeLeftNumber(left, true, true));
            _shownTimeLeft = left;
        }
    }
    if (!target) return;
    // The card's camera keeps its own depth in front of the scene.
    engine::Transform& t = camera->GetTransform();
    const engine::Vector3 at{target->Position().x, target->Position().y, t.Position().z};
    // The depths are equal, so this compares x and y alone. The limit is a squared distance: 1e-8
    // means moves up to 0.0001 units are ignored and the transform is left untouched.
    if ((t.Position() - at).SqrMagnitude() > 1e-8f) t.SetPosition(at);
}
