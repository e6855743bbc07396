#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/localization/LocalizationLanguage.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/widgets/CustomToggleUi.h"

struct ShopBuyShopPackEvent;
enum class PrefsType : int;

/// The settings window: music, sound and vibration switches stored at once and announced, the
/// language cycled, the no-ads pack, the policy pages, the version, and home and restart
/// buttons whose actions the opener supplies.
class WindowSettings : public WindowBase {
public:
    WindowSettings();
    ~WindowSettings() override;

    /// The actions of the home and restart buttons; null ones only close the window.
    void Init(std::function<void()> onClickHome, std::function<void()> onClickRestart) {
        _onClickHome = std::move(onClickHome);
        _onClickRestart = std::move(onClickRestart);
    }
    /// Each runs its action when there is one, then closes the window.
    void OnClickHome();
    void OnClickRestart();
    /// The next language of the cycle.
    void OnClickLanguage();
    /// The toggles' change handlers: store the toggle's state and announce it.
    void OnClickMusic();
    void OnClickSound();
    void OnClickVibro();
    /// The terms of use and the privacy policy, in the browser.
    void OnClickUa();
    void OnClickPp();
    void OnClickNoAds();

    /// The languages in cycling order.
    const std::vector<std::shared_ptr<LocalizationLanguage>>& LanguageList() const { return _languageList; }

    void OnShow(const WindowShowSettings& settings) override;
    void OnCreated() override;

    template <class V>
    void Fields(V& v) {
        v("_version", _version);
        v("_musicToggle", _musicToggle);
        v("_soundToggle", _soundToggle);
        v("_vibrationToggle", _vibrationToggle);
        v("_homeButton", _homeButton);
        v("_language", _language);
        v("_noAdsButton", _noAdsButton);
    }

protected:
    void OnDestroy() override;

private:
    void ArrangeLanguages();
    void OnToggle(PrefsType key, const CustomToggleUi* toggle);
    void OpenPolicyPage(const char* path);
    void RefreshLanguageLabel();
    void OnBuyShopPack(const ShopBuyShopPackEvent& e);

    engine::Ref<engine::Text> _version;
    engine::Ref<CustomToggleUi> _musicToggle;
    engine::Ref<CustomToggleUi> _soundToggle;
    engine::Ref<CustomToggleUi> _vibrationToggle;
    engine::Ref<engine::GameObject> _homeButton;
    engine::Ref<engine::Text> _language;
    engine::Ref<engine::GameObject> _noAdsButton;

    bool _tempAudioOff = false;
    std::unique_ptr<EventsSubscriber<WindowSettings>> _subscriber;
    std::function<void()> _onClickHome;
    std::function<void()> _onClickRestart;
    std::vector<std::shared_ptr<LocalizationLanguage>> _languageList;
};
