#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/profile/data/ShopPack.h"

namespace Core::Profile {
class Timer;
}
struct LevelStartEvent;
struct SecondsTickEvent;
struct ShopBuyShopPackEvent;

/// The in-level button that offers to remove the ads: it slides in at the start of every level
/// but the daily ones, stays for the show time and until the player has touched the screen, and
/// shows the countdown face during the first hour of each four-day no-ads offer period.
class GameSceneUiNoAds : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// The offer's time left above which the countdown face shows (the period less one hour).
    static constexpr long long ExtendedFrom = 342000;
    /// Passes of the show routine before the button may go.
    static constexpr float ShowTime = 6.0f;
    static constexpr float SlideTime = 1.0f;

    void OnClickNoAds();
    void Show();
    void Hide();
    void ShowNoAdsButton();
    void HideNoAdsButton();
    void Refresh();
    void OnTick();

    bool Has() const { return _has; }
    bool IsTimerWork() const { return _noAdsTimerWork; }

    template <class V>
    void Fields(V& v) {
        v("_noAds", _noAds);
        v("_noAds2", _noAds2);
        v("_usual", _usual);
        v("_extended", _extended);
        v("_root", _root);
        v("_timerTitle", _timerTitle);
    }

private:
    void OnLevelStart(const LevelStartEvent& e);
    void OnBuyShopPack(const ShopBuyShopPackEvent& e);
    void OnSecondsTick(const SecondsTickEvent&) { OnTick(); }
    engine::Routine ShowRoutine();
    void SetFace(bool extended);

    std::shared_ptr<ShopPack> _noAds;
    std::shared_ptr<ShopPack> _noAds2;
    engine::Ref<engine::GameObject> _usual;
    engine::Ref<engine::GameObject> _extended;
    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::Text> _timerTitle;
    std::shared_ptr<Core::Profile::Timer> _timer;
    bool _has = false;
    bool _noAdsTimerWork = false;
    float _noAdsButtonShowTime = 0.0f;
    bool _keyPressed = false;
    std::unique_ptr<EventsSubscriber<GameSceneUiNoAds>> _subscriber;
};
