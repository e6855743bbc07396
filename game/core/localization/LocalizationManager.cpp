/*
 * Chooses the current language and looks up texts in it. OnAwaken indexes the language assets and
 * picks a start language from the stored preference or the device; ChangeLanguage then refreshes
 * the localisers and publishes the change. Lookups lower-case the key, search the language's asset
 * and turn written line breaks into real ones. The dictionary must be filled before a language is
 * chosen, because IsSupported reads it.
 */
#include "game/core/localization/LocalizationManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/ui/Text.h"
#include "game/core/Provided.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/ILanguageAssets.h"
#include "game/core/localization/ITextLocalizer.h"
#include "game/core/localization/TextCase.h"
#include "game/core/storage/PrefsHelper.h"

namespace {

std::string WithLineBreaks(std::string text) {
    // Each two-character mark shrinks to one character, so the four characters a\nb become three.
    // The search resumes just after the inserted break.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void LocalizationManager::OnAwaken() {
    if (ILanguageAssets* assets = Provided<ILanguageAssets>::Instance()) _languages = &assets->Languages();
    // Null entries are skipped, and try_emplace keeps the first asset when two name the same
    // language.
    if (_languages)
        for (const auto& language : *_languages)
            if (language) _dictionary.try_emplace(language->Language(), language);

    if (!PrefsHelper::IsExist(PrefsType::Language)) {
        // Without force, a device language equal to the initial English returns at once, with no
        // refresh and no event.
        ChangeLanguage(SetSystemLanguage(), false);
        return;
    }
    // The stored choice is checked before anything is refreshed, so the texts are built once,
    // in the language they end in.
    const auto stored = static_cast<SystemLanguage>(PrefsHelper::Load<int>(PrefsType::Language));
    ChangeLanguage(IsSupported(stored) ? stored : SystemLanguage::English, true);
}

const std::vector<std::shared_ptr<LocalizationLanguage>>& LocalizationManager::Languages() const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<std::shared_ptr<LocalizationLanguage>> none;
    return _languages ? *_languages : none;
}

// Changes nothing despite its name: it only returns the choice, and OnAwaken passes it to
// ChangeLanguage. The device's language is first folded into a related one, for example
// ChineseTraditional into Chinese, and the result is then checked against the dictionary.
SystemLanguage LocalizationManager::SetSystemLanguage() const {
    SystemLanguage device = SystemLanguageFromName(engine::DeviceFacts::Language());
    if (device == SystemLanguage::Ukrainian) device = SystemLanguage::Russian;
    if (device == SystemLanguage::ChineseSimplified || device == SystemLanguage::ChineseTraditional)
        device = SystemLanguage::Chinese;
    return IsSupported(device) ? device : SystemLanguage::English;
}

void LocalizationManager::ChangeLanguage(SystemLanguage language, bool force) {
    if (language == _language && !force) return;
    if (!IsSupported(_language)) engine::Log::Info("Language not exist , so set default " + ToString(_language));
    // Set before the refresh, because GetLocale and the other lookups read _language while the
    // localisers rebuild their texts.
    _language = language;

    for (ITextLocalizer* localizer : engine::FindObjectsOfType<ITextLocalizer>(true)) {
        // The guard is per localiser, so one that throws a std::exception is logged and the rest
        // still refresh.
        try {
            localizer->Refresh();
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("Exception in localizer: ") + error.what());
        }
    }

    if (PrefsHelper::IsExist(PrefsType::Language)) {
        const auto stored = static_cast<SystemLanguage>(PrefsHelper::Load<int>(PrefsType::Language));
        if (IsSupported(stored)) _language = stored;
    }
    if (auto* events = Manager<EventManager>::Instance()) events->Publish(SettingsLanguageChangeEvent{_language});
}

const LocalizationLanguage* LocalizationManager::GetItem(SystemLanguage language) const {
    if (!_languages) return nullptr;
    if (auto found = _dictionary.find(language); found != _dictionary.end()) return found->second.get();
    // A language without an asset gets the first in the table, unlike GetCurrent, which returns
    // null in that case.
    return _languages->empty() ? nullptr : _languages->front().get();
}

const LocalizationLanguage* LocalizationManager::GetCurrent() const {
    if (!_languages) return nullptr;
    for (const auto& language : *_languages)
        if (language->Language() == _language) return language.get();
    return nullptr;
}

std::string LocalizationManager::GetLocale(engine::Text& text, std::string_view key, bool outline) {
    // Done before the key is looked at, so messages about a bad key also appear in the current
    // font. A missing preset leaves the text's material as it was.
    if (const LocalizationLanguage* current = GetCurrent()) {
        text.SetFont(current->Font());
        if (const FontPreset* preset = outline ? current->PresetOutline() : current->PresetNormal())
            preset->ApplyTo(text);
    }
    if (key.empty()) {
        // The one path that writes into the component itself as well as returning the text.
        text.SetText(std::string(InvalidKey));
        return std::string(InvalidKey);
    }
    try {
        const std::string lower = TextCase::Lower(key);
        const LocalizationLanguage* language = GetItem(_language);
        if (const LocalizationString* found = language ? language->Find(lower) : nullptr)
            return WithLineBreaks(found->Text);

        const LocalizationLanguage* english = GetItem(SystemLanguage::English);
        const LocalizationString* fallback = english ? english->Find(lower) : nullptr;
        // In the editor the missing key is shown on screen even if English has the text; elsewhere
        // it is logged and English is used. The message keeps the key's original spelling.
        if (engine::DeviceFacts::IsEditor()) return std::string(NoLocalizationForKey) + std::string(key);
        engine::Log::Error(ToString(_language) + " " + std::string(NoLocalizationForKey) + std::string(key));
        return fallback ? WithLineBreaks(fallback->Text) : "[No localization]";
    } catch (const std::exception&) {
        return {};
    }
}

std::string LocalizationManager::GetLocaleWithoutFont(std::string_view key) const {
    if (key.empty()) return std::string(InvalidKey);
    const LocalizationLanguage* language = GetItem(_language);
    // The lower-cased temporary lives until the search ends, and the result points into the asset,
    // not into it.
    if (const LocalizationString* found = language ? language->Find(TextCase::Lower(key)) : nullptr)
        return WithLineBreaks(found->Text);
    return std::string(NoLocalizationForKey) + std::string(key);
}

bool LocalizationManager::IsLocaleExist(std::string_view key) const {
    if (key.empty()) return false;
    // Uses GetCurrent, so a text found only in the first-asset substitute does not count as
    // existing.
    const LocalizationLanguage* current = GetCurrent();
    return current && current->Find(TextCase::Lower(key));
}
