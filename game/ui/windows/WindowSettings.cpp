/*
 * Connects the settings controls to stored preferences. OnCreated orders the languages, subscribes
 * to purchases and loads the stored switches; from then on each click stores its change first and
 * publishes SettingsAudioChangeEvent after it, so listeners find the new value in place. The
 * language click walks the list that ArrangeLanguages built once at creation. Home and restart run
 * actions handed in through Init.
 */
#include "game/ui/windows/WindowSettings.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/platform/NativeBridge.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ShopController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/data/ShopPack.h"

WindowSettings::WindowSettings() = default;
WindowSettings::~WindowSettings() = default;

void WindowSettings::OnCreated() {
    WindowBase::OnCreated();
    ArrangeLanguages();

    _subscriber = std::make_unique<EventsSubscriber<WindowSettings>>(this);
    // The button's state below is worked out only here, at creation; this subscription hides it
    // when a no-ads pack is bought later.
    _subscriber->Subscribe(EventHandler<ShopBuyShopPackEvent>::Bind<&WindowSettings::OnBuyShopPack>(this));

    if (_noAdsButton) {
        const bool global =
            Manager<ProviderManager>::Instance()->Data().SettingsData().BuildType() == BuildType::Global;
        // The button shows only in the global build, and only while the stored no-ads flag is
        // unset.
        _noAdsButton->SetActive(global && !PrefsHelper::LoadDefault<bool>(PrefsType::NoAds, false));
    }
    if (_version) _version->SetText("Version " + engine::DeviceFacts::AppVersion());

    // Setting a toggle runs its change handler, which stores and announces without the click.
    _tempAudioOff = true;
    if (_musicToggle) _musicToggle->SetIsOn(PrefsHelper::LoadDefault<bool>(PrefsType::MusicOn, true));
    if (_soundToggle) _soundToggle->SetIsOn(PrefsHelper::LoadDefault<bool>(PrefsType::SoundOn, true));
    if (_vibrationToggle) _vibrationToggle->SetIsOn(PrefsHelper::LoadDefault<bool>(PrefsType::Vibration, true));
    _tempAudioOff = false;
    RefreshLanguageLabel();
}

// Orders the list so that the first step from another language leads to English. With French
// current, English, German, French becomes German, French, English. The list keeps its own order
// when English is current or when either language is missing from it.
void WindowSettings::ArrangeLanguages() {
    try {
        _languageList.clear();
        if (!Manager<LocalizationManager>::IsExist()) return;
        const LocalizationManager& localization = *Manager<LocalizationManager>::Instance();
        for (const auto& language : localization.Languages())
            if (language) _languageList.push_back(language);
        const SystemLanguage current = localization.Language();
        if (current == SystemLanguage::English) return;
        auto is = [](SystemLanguage language) {
            return
                [language](const std::shared_ptr<LocalizationLanguage>& item) { return item->Language() == language; };
        };
        auto english = std::find_if(_languageList.begin(), _languageList.end(), is(SystemLanguage::English));
        // The current language must be in the list, or the insert below would go past the end.
        if (english == _languageList.end() || std::none_of(_languageList.begin(), _languageList.end(), is(current)))
            return;
        // English comes right after the current language.
        const std::shared_ptr<LocalizationLanguage> moved = *english;
        _languageList.erase(english);
        // The erase invalidates iterators and may shift the current language, so its place is
        // looked up only now.
        const auto at = std::find_if(_languageList.begin(), _languageList.end(), is(current));
        _languageList.insert(at + 1, moved);
    } catch (const std::exception& error) {
        // An exception is logged and goes no further, so the rest of OnCreated still runs.
        engine::Log::Error(std::string("Error on change lang settings ") + error.what());
    }
}

void WindowSettings::OnShow(const WindowShowSettings& settings) {
    if (_homeButton) _homeButton->SetActive(true);
    WindowBase::OnShow(settings);
}

void WindowSettings::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    _subscriber.reset();
    WindowBase::OnDestroy();
}

void WindowSettings::OnClickHome() {
    // The action runs while the window is still open; Close follows it.
    if (_onClickHome) _onClickHome();
    Close();
}

void WindowSettings::OnClickRestart() {
    if (_onClickRestart) _onClickRestart();
    Close();
}

void WindowSettings::OnClickLanguage() {
    Manager<AudioManager>::Instance()->PlayClick();
    if (_languageList.empty()) return;
    LocalizationManager& localization = *Manager<LocalizationManager>::Instance();
    // Without a stored choice the device chose the language: the cycle starts from the one shown.
    const SystemLanguage current = PrefsHelper::IsExist(PrefsType::Language)
                                       ? static_cast<SystemLanguage>(PrefsHelper::Load<int>(PrefsType::Language))
                                       : localization.Language();
    const auto found = std::find_if(_languageList.begin(), _languageList.end(),
                                    [current](const auto& item) { return item->Language() == current; });
    // After the last entry, or when the current language is not listed, the cycle goes to the
    // first. In German, French, English a stored English is followed by German. The end test comes
    // first because an end iterator cannot be advanced.
    const auto next =
        found == _languageList.end() || found + 1 == _languageList.end() ? _languageList.begin() : found + 1;
    const SystemLanguage language = (*next)->Language();
    PrefsHelper::Save(PrefsType::Language, static_cast<int>(language));
    localization.ChangeLanguage(language, false);
    // The label is read from the localisation, so it is refreshed only after the language has
    // changed.
    RefreshLanguageLabel();
    if (auto* events = Manager<EventManager>::Instance()) events->Publish(SettingsAudioChangeEvent{});
}

void WindowSettings::RefreshLanguageLabel() {
    if (_language && Manager<LocalizationManager>::IsExist())
        _language->SetText(Manager<LocalizationManager>::Instance()->GetLocale(*_language, "language", false));
}

// Shared by the three switches. The toggle has already changed when this runs, so its state is
// read and stored, not flipped; a missing toggle stores and announces nothing.
void WindowSettings::OnToggle(PrefsType key, const CustomToggleUi* toggle) {
    if (!toggle) return;
    if (!_tempAudioOff) Manager<AudioManager>::Instance()->PlayClick();
    PrefsHelper::Save(key, toggle->IsOn());
    if (auto* events = Manager<EventManager>::Instance()) events->Publish(SettingsAudioChangeEvent{});
}

void WindowSettings::OnClickMusic() { OnToggle(PrefsType::MusicOn, _musicToggle.Get()); }
void WindowSettings::OnClickSound() { OnToggle(PrefsType::SoundOn, _soundToggle.Get()); }
void WindowSettings::OnClickVibro() { OnToggle(PrefsType::Vibration, _vibrationToggle.Get()); }

// The path is joined to the site address as it is, so it brings its own leading slash.
void WindowSettings::OpenPolicyPage(const char* path) {
    Manager<AudioManager>::Instance()->PlayClick();
    engine::NativeBridge::OpenUrl(Manager<ProviderManager>::Instance()->Data().SettingsData().PolicySite() + path);
}

void WindowSettings::OnClickUa() { OpenPolicyPage("/terms_of_use_app.html"); }
void WindowSettings::OnClickPp() { OpenPolicyPage("/privacy_policy_app.html"); }

void WindowSettings::OnClickNoAds() {
    Manager<AudioManager>::Instance()->PlayClick();
    const auto packs =
        Manager<ProviderManager>::Instance()->Data().ShopData().GetPackByType<ShopPack>(ShopPackType::NoAds);
    // Only the first no-ads pack is offered, even if the shop data holds several.
    if (ShopController* shop = ShopController::Find()) shop->BuyShopPack(packs.empty() ? nullptr : packs.front());
}

void WindowSettings::OnBuyShopPack(const ShopBuyShopPackEvent& e) {
    // The pack's type decides, so a no-ads pack bought from another window hides the button as
    // well.
    if (e.Pack && e.Pack->Type() == ShopPackType::NoAds && _noAdsButton) _noAdsButton->SetActive(false);
}
