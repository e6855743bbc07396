/*
 * Keeps one process-wide set of device facts behind a mutex and answers from it. Reads go through
 * Get and writes through Change, so both run under the lock and callers receive copies, not
 * references. Language and orientation are optional: until a setter fills them, they are worked
 * out at each call, from the environment's locale and from the screen size. Reset puts the whole
 * set back to its defaults.
 */
#include "engine/platform/DeviceFacts.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace {

struct Facts {
    // Empty until SetLanguage, whose value then wins over the environment.
    std::optional<std::string> Language;
    int ScreenWidth = 540;
    int ScreenHeight = 960;
    // Empty until SetOrientation; after that a new screen size no longer changes the orientation.
    std::optional<ScreenOrientation> Orientation;
    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string Platform = "Linux";
    std::string AppVersion = PELGRIN_VERSION;
    std::string InstallerName;
    int SleepTimeout = DeviceFacts::SystemSleepSetting;
    bool IsEditor = false;
};

std::mutex factsMutex;
Facts facts;

// The plain auto return type drops references, so the result is copied while the lock is still
// held. The mutex is not recursive: the callable must not call another DeviceFacts accessor, or
// the thread would lock it twice.
template <typename Read>
auto Get(Read read) {
    std::lock_guard lock(factsMutex);
    return read(facts);
}

template <typename Write>
void Change(Write write) {
    std::lock_guard lock(factsMutex);
    write(facts);
}

// ISO 639-1 codes of the languages the system-language names cover.
constexpr std::pair<std::string_view, std::string_view> languageByCode[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},        {"el", "Greek"},         {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},  {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},         {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"}, {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"nb", "Norwegian"},     {"nl", "Dutch"},         {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

// The first variable that is set and not empty decides, even when its language is not in the
// table: LC_ALL="xx" gives "Unknown" although LANG is "de_DE.UTF-8".
std::string LanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return DeviceFacts::LanguageFromLocale(value);
    }
    return "English";
}

}  // namespace

std::string DeviceFacts::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // The codeset is already cut off here, so "C.UTF-8" also counts as "C".
    if (language.empty() || language == "C" || language == "POSIX") return "English";
    // Chinese is the one language split by territory, so it is settled before the table. The rest
    // of the locale is matched by prefix to let a codeset follow: "zh_TW.UTF-8" leaves "_TW.UTF-8"
    // and is traditional, while plain "zh" leaves nothing and is simplified.
    if (language == "zh") {
        const std::string_view territory = locale.substr(language.size());
        const bool traditional =
            territory.starts_with("_TW") || territory.starts_with("_HK") || territory.starts_with("_MO");
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (auto [code, name] : languageByCode)
        if (code == language) return std::string(name);
    return "Unknown";
}

std::string DeviceFacts::Language() {
    // Only the copy of the chosen language needs the lock; the environment is read after it is
    // released.
    auto chosen = Get([](const Facts& f) { return f.Language; });
    return chosen ? *chosen : LanguageFromEnvironment();
}
void DeviceFacts::SetLanguage(std::string language) {
    Change([&](Facts& f) { f.Language = std::move(language); });
}

int DeviceFacts::ScreenWidth() {
    return Get([](const Facts& f) { return f.ScreenWidth; });
}
int DeviceFacts::ScreenHeight() {
    return Get([](const Facts& f) { return f.ScreenHeight; });
}
void DeviceFacts::SetScreenSize(int width, int height) {
    // Both sides change under one lock, so Orientation never compares a new width with an old
    // height.
    Change([&](Facts& f) {
        f.ScreenWidth = width;
        f.ScreenHeight = height;
    });
}

ScreenOrientation DeviceFacts::Orientation() {
    return Get([](const Facts& f) {
        if (f.Orientation) return *f.Orientation;
        // The default 540 by 960 gives Portrait and 960 by 540 gives LandscapeLeft; a square
        // screen counts as portrait.
        return f.ScreenWidth > f.ScreenHeight ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    });
}
void DeviceFacts::SetOrientation(ScreenOrientation orientation) {
    Change([&](Facts& f) { f.Orientation = orientation; });
}

NetworkReachability DeviceFacts::Reachability() {
    return Get([](const Facts& f) { return f.Reachability; });
}
void DeviceFacts::SetReachability(NetworkReachability reachability) {
    Change([&](Facts& f) { f.Reachability = reachability; });
}

std::string DeviceFacts::Platform() {
    return Get([](const Facts& f) { return f.Platform; });
}
void DeviceFacts::SetPlatform(std::string platform) {
    Change([&](Facts& f) { f.Platform = std::move(platform); });
}

std::string DeviceFacts::AppVersion() {
    return Get([](const Facts& f) { return f.AppVersion; });
}
void DeviceFacts::SetAppVersion(std::string version) {
    Change([&](Facts& f) { f.AppVersion = std::move(version); });
}

std::string DeviceFacts::InstallerName() {
    return Get([](const Facts& f) { return f.InstallerName; });
}
void DeviceFacts::SetInstallerName(std::string name) {
    Change([&](Facts& f) { f.InstallerName = std::move(name); });
}

int DeviceFacts::SleepTimeout() {
    return Get([](const Facts& f) { return f.SleepTimeout; });
}
void DeviceFacts::SetSleepTimeout(int timeout) {
    Change([&](Facts& f) { f.SleepTimeout = timeout; });
}

bool DeviceFacts::IsEditor() {
    return Get([](const Facts& f) { return f.IsEditor; });
}
void DeviceFacts::SetIsEditor(bool isEditor) {
    Change([&](Facts& f) { f.IsEditor = isEditor; });
}

void DeviceFacts::Reset() {
    // A fresh Facts also empties the chosen language and orientation, so both are worked out
    // again.
    Change([](Facts& f) { f = Facts(); });
}

}  // namespace engine
