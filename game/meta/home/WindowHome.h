#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/windows/WindowBase.h"
#include "game/meta/home/HomeChest.h"
#include "game/ui/widgets/ClickTweenerPlayUi.h"
#include "game/ui/widgets/NotificationDot.h"

class HomeLevelMaster;
struct CurrencyChangeEvent;
struct SettingsLanguageChangeEvent;

/// The hub's menu: the level title, play, heaven and hell behind their stage locks, and the
/// road map, mini-games, shop, chest, daily mite hunt and settings buttons. The chest button
/// bounces while a chest pack is affordable.
class WindowHome : public WindowBase {
public:
    /// Stages that must be completed (last completed number above these) to open each scene.
    static constexpr int HeavenOpenAfter = 0;
    static constexpr int HellOpenAfter = -1;
    /// The stage numbers the lock texts name.
    static constexpr int HeavenLockStage = 2;
    static constexpr int HellLockStage = 1;

    void Init(HomeLevelMaster* homeLevelMaster);
    HomeLevelMaster* Master() const { return _master.Get(); }
    /// The slot of the seasonal event's home button.
    engine::GameObject* HomeNewYearEvent() const { return _homeNewYearEvent.Get(); }
    HomeChest* Chest() const { return _chest.Get(); }

    void RefreshLanguage() override;
    void OnShow(const WindowShowSettings& settings) override;

    /// Writes the level title.
    void ChangeLevelLanguage();
    /// Bounces the chest button while a chest pack is affordable.
    void OnChange();

    void OnClickPlay();
    void OnClickMap();
    void OnClickHeaven();
    void OnClickHell();
    void OnClickMinigames();
    void OnClickGames();
    void OnClickShop();
    void OnClickChest();
    void OnClickDaily();
    void OnClickSettings();
    void OnClickSnakeLevel();

    template <class V>
    void Fields(V& v) {
        v("_hellButton", _hellButton);
        v("_hellButtonLock", _hellButtonLock);
        v("_hellButtonUnLock", _hellButtonUnLock);
        v("_hellLockTitle", _hellLockTitle);
        v("_heavenButton", _heavenButton);
        v("_heavenButtonLock", _heavenButtonLock);
        v("_heavenButtonUnLock", _heavenButtonUnLock);
        v("_heavenLockTitle", _heavenLockTitle);
        v("_homeNewYearEvent", _homeNewYearEvent);
        v("_promoPlace", _promoPlace);
        v("_shopButton", _shopButton);
        v("_chestAnimator", _chestAnimator);
        v("_chest", _chest);
        v("_gamesDot", _gamesDot);
        v("_levelText", _levelText);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(const SettingsLanguageChangeEvent&) { ChangeLevelLanguage(); }
    void OnCurrencyChange(const CurrencyChangeEvent&) { OnChange(); }
    void WriteLockTitles();
    static void Lock(ClickTweenerPlayUi* button, engine::GameObject* lock, engine::GameObject* unlock, bool locked);

    engine::Ref<ClickTweenerPlayUi> _hellButton;
    engine::Ref<engine::GameObject> _hellButtonLock;
    engine::Ref<engine::GameObject> _hellButtonUnLock;
    engine::Ref<engine::Text> _hellLockTitle;
    engine::Ref<ClickTweenerPlayUi> _heavenButton;
    engine::Ref<engine::GameObject> _heavenButtonLock;
    engine::Ref<engine::GameObject> _heavenButtonUnLock;
    engine::Ref<engine::Text> _heavenLockTitle;
    engine::Ref<engine::GameObject> _homeNewYearEvent;
    engine::Ref<engine::RectTransform> _promoPlace;
    engine::Ref<engine::GameObject> _shopButton;
    engine::Ref<engine::Animator> _chestAnimator;
    engine::Ref<HomeChest> _chest;
    engine::Ref<NotificationDot> _gamesDot;
    engine::Ref<engine::Text> _levelText;

    engine::Ref<HomeLevelMaster> _master;
    std::unique_ptr<EventsSubscriber<WindowHome>> _subscriber;
};
