#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

/// What the game may ask about the device. Each fact has a sane default for a desktop run and
/// a setter for the app and tests. Safe to call from any thread.
class DeviceFacts {
public:
    /// The screen may dim and sleep as the system decides.
    static constexpr int SystemSleepSetting = -2;
    /// The screen never sleeps while the game runs.
    static constexpr int NeverSleep = -1;

    /// The player's language as an English name ("English", "Russian", "German", ...), from
    /// LC_ALL, LC_MESSAGES or LANG; "English" when none names one, "Unknown" for a language
    /// not in the table.
    static std::string Language();
    static void SetLanguage(std::string language);

    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    /// Portrait unless the screen is wider than tall (then LandscapeLeft), or as set.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);

    static std::string Platform();
    static void SetPlatform(std::string platform);
    static std::string AppVersion();
    static void SetAppVersion(std::string version);
    /// The store the game was installed from; empty for a build installed by hand.
    static std::string InstallerName();
    static void SetInstallerName(std::string name);

    /// Seconds of inactivity before the screen sleeps, or NeverSleep / SystemSleepSetting.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    static bool IsEditor();
    static void SetIsEditor(bool isEditor);

    /// Back to the defaults (the language is read from the environment again).
    static void Reset();

    /// The English name of the language a locale such as "de_DE.UTF-8" names.
    static std::string LanguageFromLocale(std::string_view locale);
};

}  // namespace engine
