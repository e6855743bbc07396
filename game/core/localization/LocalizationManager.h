#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Manager.h"
#include "game/core/localization/LocalizationLanguage.h"
#include "game/core/localization/SystemLanguage.h"

namespace engine {
class Text;
}

/// The current language and the localised texts; created fifth at start-up. The languages the
/// game supports are the language assets of the localisation data; English must be one.
class LocalizationManager : public Manager<LocalizationManager> {
public:
    static constexpr std::string_view InvalidKey = "Invalid localization key";
    static constexpr std::string_view NoLocalizationForKey = "No localization for key: ";

    /// Gives `text` the current language's font and its outline or plain material and returns
    /// the key's text: the current language's, else English's (logged on a device), else
    /// "[No localization]". The caller puts the result into the component.
    std::string GetLocale(engine::Text& text, std::string_view key, bool outline);
    /// The current language's text, without fonts and without the English fall-back.
    std::string GetLocaleWithoutFont(std::string_view key) const;
    bool IsLocaleExist(std::string_view key) const;

    /// Makes `language` current, refreshes every text localiser (inactive ones too) and
    /// announces the change; nothing when it is current already and `force` is false. A stored
    /// Language preference naming a supported language wins over `language`.
    void ChangeLanguage(SystemLanguage language, bool force);
    /// The supported language the device's language maps to; English when none.
    SystemLanguage SetSystemLanguage() const;

    /// That language's asset; the first asset for a language without one; null without a table.
    const LocalizationLanguage* GetItem(SystemLanguage language) const;
    /// The current language's own asset, or null.
    const LocalizationLanguage* GetCurrent() const;
    SystemLanguage Language() const { return _language; }
    const std::map<SystemLanguage, std::shared_ptr<LocalizationLanguage>>& Dictionary() const { return _dictionary; }
    /// The language assets in the order of the localisation table; empty without a table.
    const std::vector<std::shared_ptr<LocalizationLanguage>>& Languages() const;

protected:
    void OnAwaken() override;

private:
    bool IsSupported(SystemLanguage language) const { return _dictionary.contains(language); }

    // The static data's language list, which lives for the run.
    const std::vector<std::shared_ptr<LocalizationLanguage>>* _languages = nullptr;
    std::map<SystemLanguage, std::shared_ptr<LocalizationLanguage>> _dictionary;
    SystemLanguage _language = SystemLanguage::English;
};
