/*
 * Checks the static record of device properties: its defaults, its setters and the values it
 * derives when nothing was set. Orientation is worked out from the screen size and language from
 * the locale variables, and in both cases an explicit setting wins. Because the record is shared
 * by the whole process, the fixture resets it around each test.
 */
#include "engine/platform/DeviceFacts.h"

#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

class DeviceFactsTest : public ::testing::Test {
protected:
    // Resetting beforehand as well protects the defaults test from facts left by tests outside
    // this fixture.
    void SetUp() override { DeviceFacts::Reset(); }
    void TearDown() override { DeviceFacts::Reset(); }
};

TEST_F(DeviceFactsTest, DefaultsSuitADesktopRun) {
    EXPECT_EQ(DeviceFacts::ScreenWidth(), 540);
    EXPECT_EQ(DeviceFacts::ScreenHeight(), 960);
    EXPECT_EQ(DeviceFacts::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(DeviceFacts::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(DeviceFacts::Platform(), "Linux");
    EXPECT_EQ(DeviceFacts::AppVersion(), PELGRIN_VERSION);
    EXPECT_EQ(DeviceFacts::InstallerName(), "");
    EXPECT_EQ(DeviceFacts::SleepTimeout(), DeviceFacts::SystemSleepSetting);
    EXPECT_FALSE(DeviceFacts::IsEditor());
}

TEST_F(DeviceFactsTest, SetFactsHoldUntilReset) {
    DeviceFacts::SetReachability(NetworkReachability::NotReachable);
    DeviceFacts::SetInstallerName("store");
    DeviceFacts::SetSleepTimeout(DeviceFacts::NeverSleep);
    DeviceFacts::SetLanguage("German");
    EXPECT_EQ(DeviceFacts::Reachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(DeviceFacts::InstallerName(), "store");
    EXPECT_EQ(DeviceFacts::SleepTimeout(), DeviceFacts::NeverSleep);
    EXPECT_EQ(DeviceFacts::Language(), "German");

    DeviceFacts::Reset();
    EXPECT_EQ(DeviceFacts::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(DeviceFacts::SleepTimeout(), DeviceFacts::SystemSleepSetting);
}

TEST_F(DeviceFactsTest, OrientationFollowsTheScreenUnlessSet) {
    DeviceFacts::SetScreenSize(1920, 1080);
    EXPECT_EQ(DeviceFacts::Orientation(), ScreenOrientation::LandscapeLeft);
    // A square screen is not wider than it is high, so 600 by 600 counts as portrait.
    DeviceFacts::SetScreenSize(600, 600);
    EXPECT_EQ(DeviceFacts::Orientation(), ScreenOrientation::Portrait);
    DeviceFacts::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    // A landscape size set afterwards must not override the explicit orientation.
    DeviceFacts::SetScreenSize(1920, 1080);
    EXPECT_EQ(DeviceFacts::Orientation(), ScreenOrientation::PortraitUpsideDown);
}

// Needs no fixture, as the result depends on the argument alone.
TEST(DeviceFactsLanguage, NamesTheLanguageOfALocale) {
    // Encoding and modifier are ignored, and so is the territory, except for Chinese, where it
    // picks the script. "C", "POSIX" and an empty locale mean English, while a code that is not
    // recognised gives "Unknown" and not English.
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "Russian"},
        {"de", "German"},
        {"en_US.UTF-8", "English"},
        {"pt_BR.UTF-8@euro", "Portuguese"},
        {"nb_NO", "Norwegian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY", "Unknown"},
    };
    for (auto [locale, language] : cases) EXPECT_EQ(DeviceFacts::LanguageFromLocale(locale), language) << locale;
}

TEST_F(DeviceFactsTest, LanguageComesFromTheEnvironmentUnlessSet) {
    ScopedEnvironment environment;
    // Clears the three locale variables first, so that the locale of the machine running the tests
    // cannot decide the result.
    environment.Set("LC_ALL", std::nullopt);
    environment.Set("LC_MESSAGES", std::nullopt);
    environment.Set("LANG", std::nullopt);
    EXPECT_EQ(DeviceFacts::Language(), "English");

    environment.Set("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(DeviceFacts::Language(), "Russian");
    // LC_ALL takes precedence over LANG, which is still set to Russian here. The change also shows
    // that the language is derived anew on each call and not cached from the first.
    environment.Set("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(DeviceFacts::Language(), "French");

    DeviceFacts::SetLanguage("Spanish");
    EXPECT_EQ(DeviceFacts::Language(), "Spanish");
}

}  // namespace
}  // namespace engine
