/*
 * Runs the settings window inside a launched game and checks that its controls reach the stored
 * preferences, the managers and the event bus. The fixture subscribes a counter to the
 * settings-change event, so a test can tell how often a change was announced. Toggles are looked
 * up by the name of their row and preferences are read back through PrefsHelper. The language
 * suite swaps the localization table and restarts its manager before the window opens, then taps
 * through the list.
 */
#include "game/ui/windows/WindowSettings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/data/ShopPack.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/FindChild.h"

namespace {

// Counts announcements from the moment the fixture subscribes. Opening the window can already
// raise it, so tests that need an exact number compare with a value taken just before the action.
struct AnnouncementCounter {
    int Count = 0;
    void On(const SettingsAudioChangeEvent&) { ++Count; }
};

// The shipped settings window over the started game, on a manual clock.
class WindowSettingsTest : public ::testing::Test {
protected:
    WindowSettingsTest() {
        // The launch comes first, so the subscription goes to the event manager of the started
        // game.
        game.Launch();
        Manager<EventManager>::Instance()->Subscribe(
            EventHandler<SettingsAudioChangeEvent>::Bind<&AnnouncementCounter::On>(&announced));
    }

    WindowSettings& Open() { return *Manager<WindowManager>::Instance()->Show<WindowSettings>(); }
    static engine::GameObject& Find(WindowSettings& window, const std::string& name) {
        return Find(window.GetGameObject(), name);
    }
    static engine::GameObject& Find(engine::GameObject& root, const std::string& name) {
        return engine::FindChild(root, name);
    }
    static CustomToggleUi& Toggle(WindowSettings& window, const std::string& row) {
        // Looks only at the direct children of the row, not deeper. A row without a toggle throws
        // with the row's name, which says more than a null pointer would.
        for (engine::Transform* child : Find(window, row).GetTransform().Children())
            if (auto* toggle = child->GetGameObject().GetComponent<CustomToggleUi>()) return *toggle;
        throw std::runtime_error("no toggle in " + row);
    }

    /// The localisation table in this order, `stored` saved as the chosen language (or none).
    void UseLanguages(const std::vector<SystemLanguage>& table, std::optional<SystemLanguage> stored) {
        // A reference into the provider's live data, so clearing and filling it changes the table
        // the game itself uses.
        auto& values = Manager<ProviderManager>::Instance()->Data().LocalizationData().Values;
        values.clear();
        for (SystemLanguage language : table) {
            auto asset = std::make_shared<LocalizationLanguage>(ToString(language));
            asset->SetLanguage(language);
            // The text stored under "language" is the language's own name, which the cycling test
            // later expects on the button's label.
            asset->SetValue("language", ToString(language));
            values.push_back(asset);
        }
        // The preference is stored as an int. With none given the key is removed, so a value left
        // from before can't stand in for the missing choice.
        if (stored) PrefsHelper::Save(PrefsType::Language, static_cast<int>(*stored));
        else PrefsHelper::Remove(PrefsType::Language);
        // Destroyed at once and not at the end of the frame, so the Instance call that follows
        // creates a new manager. It comes after the table and the preference are written, so the
        // new manager starts from both.
        engine::DestroyImmediate(&Manager<LocalizationManager>::Instance()->GetGameObject());
        Manager<LocalizationManager>::Instance();
    }
    static std::vector<SystemLanguage> Order(const WindowSettings& window) {
        std::vector<SystemLanguage> order;
        for (const auto& language : window.LanguageList()) order.push_back(language->Language());
        return order;
    }
    static SystemLanguage Stored() { return static_cast<SystemLanguage>(PrefsHelper::Load<int>(PrefsType::Language)); }

    ProfileTest::Launcher game;
    AnnouncementCounter announced;
};

TEST_F(WindowSettingsTest, OpeningSetsTheTogglesFromThePreferencesWithoutAClick) {
    // Saved before the window opens. Music is then the one toggle that has to change on opening,
    // as the other two keys are absent and read as on.
    PrefsHelper::Save(PrefsType::MusicOn, false);
    const engine::AudioSource& sounds = Manager<AudioManager>::Instance()->SoundSource();
    ASSERT_FALSE(sounds.IsPlaying());
    WindowSettings& window = Open();
    EXPECT_FALSE(sounds.IsPlaying()) << "setting the toggles on opening clicks nothing";
    EXPECT_FALSE(Toggle(window, "Music").IsOn());
    EXPECT_TRUE(Toggle(window, "Sound").IsOn()) << "absent keys default to on";
    EXPECT_TRUE(Toggle(window, "Vibration").IsOn());
    // The toggle's own "On" object must be hidden too, so the picture agrees with the value.
    EXPECT_FALSE(Find(Toggle(window, "Music").GetGameObject(), "On").ActiveSelf());
    // A lower bound, because what counts is that the handler ran, not how many announcements
    // opening makes.
    EXPECT_GE(announced.Count, 1) << "the changed toggle ran its handler";
    // The default passed here is the opposite of the expected value, so the check passes only if
    // false is really stored.
    EXPECT_FALSE(PrefsHelper::LoadDefault<bool>(PrefsType::MusicOn, true));
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with "Version ".
    EXPECT_EQ(Find(window, "Version").GetComponent<engine::Text>()->GetText().rfind("Version ", 0), 0u);
    window.OnClickMusic();
    EXPECT_TRUE(sounds.IsPlaying()) << "a tap on a toggle clicks";
}

TEST_F(WindowSettingsTest, EachToggleIsStoredAtOnceAndAnnounced) {
    WindowSettings& window = Open();
    const struct {
        const char* row;
        PrefsType key;
    } rows[] = {{"Music", PrefsType::MusicOn}, {"Sound", PrefsType::SoundOn}, {"Vibration", PrefsType::Vibration}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // Taken anew for each row, since the counter keeps growing over the whole test.
        const int before = announced.Count;
        Toggle(window, row.row).SetIsOn(false);
        // The fallback is again the opposite of what is expected, here and for the switch back on,
        // so a toggle that stored nothing fails both checks.
        EXPECT_FALSE(PrefsHelper::LoadDefault<bool>(row.key, true));
        EXPECT_EQ(announced.Count, before + 1);
        Toggle(window, row.row).SetIsOn(true);
        EXPECT_TRUE(PrefsHelper::LoadDefault<bool>(row.key, false));
        // Off and on again make two announcements, one for each change.
        EXPECT_EQ(announced.Count, before + 2);
    }
}

TEST_F(WindowSettingsTest, HomeAndRestartRunTheOpenersActionsThenClose) {
    WindowSettings& window = Open();
    window.OnClickHome();
    EXPECT_TRUE(window.IsClosing) << "without Init only closes";
    std::vector<std::string> calls;
    // Opening again after the close must give back the same window object: the tap below goes
    // through the first reference, yet has to run the action handed over here.
    Open().Init([&calls] { calls.push_back("home"); }, [&calls] { calls.push_back("restart"); });
    window.OnClickRestart();
    // Comparing the whole list shows that restart ran once and that the home action did not run.
    EXPECT_EQ(calls, std::vector<std::string>{"restart"});
    EXPECT_TRUE(window.IsClosing);
}

TEST_F(WindowSettingsTest, ThePolicyPagesOpenOnThePolicySite) {
    WindowSettings& window = Open();
    engine::LogCapture log;
    window.OnClickUa();
    window.OnClickPp();
    EXPECT_TRUE(log.Contains("open url https://pelgrin.example/terms_of_use_app.html"));
    EXPECT_TRUE(log.Contains("open url https://pelgrin.example/privacy_policy_app.html"));
}

TEST_F(WindowSettingsTest, BuyingTheNoAdsPackAnywhereHidesItsButton) {
    WindowSettings& window = Open();
    engine::GameObject& button = Find(window, "NoAds");
    EXPECT_TRUE(button.ActiveSelf());
    const auto packs =
        Manager<ProviderManager>::Instance()->Data().ShopData().GetPackByType<ShopPack>(ShopPackType::NoAds);
    // Ends the test before front() is called on an empty list.
    ASSERT_FALSE(packs.empty());
    // Publishes the purchase event without going through the shop, so the button has to be hidden
    // by the window's own reaction to the event while it is open.
    Manager<EventManager>::Instance()->Publish(ShopBuyShopPackEvent{packs.front()});
    EXPECT_FALSE(button.ActiveSelf());
}

// Cycling: the table's order, the stored language, then the languages the taps move to.
struct LanguageCase : engine::NamedCase {
    // Order in which the languages are put into the localization table.
    std::vector<SystemLanguage> table;
    std::optional<SystemLanguage> stored;
    // Order the window must list them in, which can differ from the table's.
    std::vector<SystemLanguage> order;
    // Language expected after each tap in turn, so its length is also the number of taps made.
    std::vector<SystemLanguage> taps;
};

class WindowSettingsLanguageTest : public WindowSettingsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(WindowSettingsLanguageTest, TapsCycleThroughTheList) {
    const LanguageCase& c = GetParam();
    // Has to run before Open, because the window takes its list from the table and the manager
    // prepared here.
    UseLanguages(c.table, c.stored);
    WindowSettings& window = Open();
    EXPECT_EQ(Order(window), c.order);
    for (SystemLanguage expected : c.taps) {
        // Each tap is checked in four places: the stored preference, the running manager, the
        // label on the button and exactly one more announcement.
        const int before = announced.Count;
        window.OnClickLanguage();
        EXPECT_EQ(Stored(), expected);
        EXPECT_EQ(Manager<LocalizationManager>::Instance()->Language(), expected);
        EXPECT_EQ(Find(window, "Language")
                      .GetTransform()
                      .Children()[0]
                      ->GetGameObject()
                      .GetComponent<engine::Text>()
                      ->GetText(),
                  ToString(expected));
        EXPECT_EQ(announced.Count, before + 1);
    }
}

using L = SystemLanguage;
// In the first case French is current, so English moves behind it and the list reads German,
// French, English. The taps then go from French to English, wrap to German and come back to
// French. With English current the table's order stays. Japanese is stored but not in the table,
// so the first tap lands on the first entry, English. With nothing stored the window already shows
// English, so the first tap goes on to Russian. Without English in the table nothing moves, and a
// tap from French wraps to German.
INSTANTIATE_TEST_SUITE_P(Cases, WindowSettingsLanguageTest,
                         ::testing::Values(LanguageCase{{"EnglishFollowsTheCurrentLanguage"},
                                                        {L::English, L::German, L::French},
                                                        L::French,
                                                        {L::German, L::French, L::English},
                                                        {L::English, L::German, L::French}},
                                           LanguageCase{{"EnglishCurrentKeepsTheTableOrder"},
                                                        {L::English, L::German, L::French},
                                                        L::English,
                                                        {L::English, L::German, L::French},
                                                        {L::German, L::French, L::English}},
                                           LanguageCase{{"AStoredLanguageOutsideTheTableGoesToTheFirst"},
                                                        {L::English, L::Russian},
                                                        L::Japanese,
                                                        {L::English, L::Russian},
                                                        {L::English, L::Russian}},
                                           LanguageCase{{"WithoutAStoredLanguageTheCycleStartsFromTheShownOne"},
                                                        {L::English, L::Russian},
                                                        std::nullopt,
                                                        {L::English, L::Russian},
                                                        {L::Russian, L::English}},
                                           LanguageCase{{"ATableWithoutEnglishKeepsItsOrder"},
                                                        {L::German, L::French},
                                                        L::French,
                                                        {L::German, L::French},
                                                        {L::German, L::French}}),
                         engine::CaseName{});

}  // namespace
