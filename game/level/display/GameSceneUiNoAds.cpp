/*
 * Runs the in-level offer button from level start to purchase. OnLevelStart decides whether to
 * show it, then starts two independent clocks: the seconds event, which picks the face and updates
 * the countdown, and ShowRoutine, which hides the button once its show time is over and a press
 * has been noted. Buying either pack sets _has, which blocks later shows and clicks.
 */
#include "game/level/display/GameSceneUiNoAds.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/time/TimeHelper.h"
#include "game/core/windows/WindowManager.h"
#include "game/level/LevelEvents.h"
#include "game/profile/Level.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/ShopController.h"
#include "game/profile/TimerCounter.h"
#include "game/profile/data/Level.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/windows/WindowNoAdsSpecialOffer.h"

void GameSceneUiNoAds::Start() {
    _subscriber = std::make_unique<EventsSubscriber<GameSceneUiNoAds>>(this);
    _subscriber->Subscribe(EventHandler<LevelStartEvent>::Bind<&GameSceneUiNoAds::OnLevelStart>(this));
    _subscriber->Subscribe(EventHandler<ShopBuyShopPackEvent>::Bind<&GameSceneUiNoAds::OnBuyShopPack>(this));
}

void GameSceneUiNoAds::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    Behaviour::OnDestroy();
}

void GameSceneUiNoAds::OnLevelStart(const LevelStartEvent& e) {
    // Returns before anything is touched, so a daily level leaves the button just as the scene has
    // it.
    if (!e.Level || !e.Level->Static || e.Level->Static->LevelType() == LevelType::Daily) return;
    const Core::Profile::Player* player = ProfilerController::Current();
    // Without a player the timer is null; OnTick and Refresh then do nothing and the usual face
    // stays.
    _timer = player ? player->TimerCounter.GetTimer(TimerType::NoAdsOffer) : nullptr;
    _has = PrefsHelper::LoadDefault(PrefsType::NoAds, false);
    if (engine::RectTransform* root = _root.Get()) root->GetGameObject().SetActive(!_has);
    if (_has) return;
    if (Manager<ProviderManager>::Instance()->Data().SettingsData().BuildType() != BuildType::Global) {
        Hide();
        return;
    }
    _noAdsTimerWork = true;
    _noAdsButtonShowTime = ShowTime;
    Show();
    // Gives the button a face even when there is no timer; OnTick below may change it at once.
    SetFace(false);
    _subscriber->Subscribe(EventHandler<SecondsTickEvent>::Bind<&GameSceneUiNoAds::OnSecondsTick>(this));
    OnTick();
    StartRoutine(ShowRoutine());
}

engine::Routine GameSceneUiNoAds::ShowRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        if (_noAdsTimerWork) {
            if (_noAdsButtonShowTime > 0) _noAdsButtonShowTime -= 1.0f;
            // Both conditions are needed: an early press is remembered until the time is up, and
            // without a press the button stays.
            if (_noAdsButtonShowTime <= 0 && _keyPressed) {
                _noAdsTimerWork = false;
                Hide();
            }
        }
        co_await engine::WaitForSeconds(0.5f);
    }
}

void GameSceneUiNoAds::Update() {
    // Latches the first press, since a short tap would be missed by the routine, which looks only
    // once per pass.
    if (_noAdsTimerWork && !_keyPressed)
        _keyPressed = engine::Input::AnyKey() || engine::Input::GetMouseButton(0) || engine::Input::TouchCount() > 0;
}

void GameSceneUiNoAds::SetFace(bool extended) {
    if (engine::GameObject* usual = _usual.Get()) usual->SetActive(!extended);
    if (engine::GameObject* face = _extended.Get()) face->SetActive(extended);
}

void GameSceneUiNoAds::OnTick() {
    if (!_timer) return;
    const long long left = _timer->TimeLeft();
    // With 343800 left the countdown face shows 343800 - 342000 = 1800, half an hour; at exactly
    // 342000 the usual face is back.
    if (left > ExtendedFrom) {
        SetFace(true);
        Refresh();
        return;
    }
    SetFace(false);
    // The face was chosen before the restart, so a new period's countdown appears on a later tick.
    if (left <= 0) _timer->Restart();
}

void GameSceneUiNoAds::Refresh() {
    if (!_timer) return;
    if (engine::Text* title = _timerTitle.Get())
        title->SetText(TimeHelper::FormatTimeLeftNumber(_timer->TimeLeft() - ExtendedFrom, true, false));
}

void GameSceneUiNoAds::Show() {
    if (_has) return;
    Refresh();
    engine::RectTransform* root = _root.Get();
    if (!root) return;
    root->GetGameObject().SetActive(true);
    // Stops a slide out that is still running, as its completion would switch the root off again.
    engine::Tweens::Kill(root);
    engine::Tweens::AnchorPosX(*root, root->GetRect().width, SlideTime).SetTarget(root);
}

void GameSceneUiNoAds::Hide() {
    engine::RectTransform* root = _root.Get();
    if (!root) return;
    engine::Tweens::Kill(root);
    engine::Tweens::AnchorPosX(*root, 0.0f, SlideTime)
        .OnComplete([target = engine::Ref<engine::RectTransform>(root)] {
            if (engine::RectTransform* rect = target.Get()) rect->GetGameObject().SetActive(false);
        })
        .SetTarget(root);
}

void GameSceneUiNoAds::ShowNoAdsButton() {
    if (_has) return;
    _noAdsTimerWork = true;
    // Starts the full show time again, but a press noted earlier still counts.
    _noAdsButtonShowTime = ShowTime;
    Show();
}

void GameSceneUiNoAds::HideNoAdsButton() {
    _noAdsTimerWork = false;
    Hide();
}

void GameSceneUiNoAds::OnClickNoAds() {
    if (_has) return;
    const engine::GameObject* usual = _usual.Get();
    // An inactive usual face means the countdown face is up, and the click then opens the special
    // offer window instead of buying the pack directly.
    if (usual && !usual->ActiveSelf()) {
        Manager<WindowManager>::Instance()->TryShow<WindowNoAdsSpecialOffer>();
        return;
    }
    if (ShopController* shop = ShopController::Find()) shop->BuyShopPack(_noAds);
}

void GameSceneUiNoAds::OnBuyShopPack(const ShopBuyShopPackEvent& e) {
    if (!e.Pack) return;
    // Packs are matched by id, and either of the two counts as removing the ads.
    const bool ours = (_noAds && e.Pack->Id() == _noAds->Id()) || (_noAds2 && e.Pack->Id() == _noAds2->Id());
    if (!ours) return;
    if (_subscriber)
        _subscriber->UnSubscribe(EventHandler<SecondsTickEvent>::Bind<&GameSceneUiNoAds::OnSecondsTick>(this));
    _has = true;
    Hide();
}
