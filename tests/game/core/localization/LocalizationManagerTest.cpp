/*
 * Checks how the localisation manager picks a language and how it looks up texts. The tests mount
 * a small table of language assets, set the device language and the stored preference, and only
 * then start a world, because the choice is made while the manager starts. Later language changes
 * are observed through the event bus, and lookups through a text label or the returned string.
 */
#include "game/core/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "tests/game/core/localization/LocalizationTestSupport.h"

namespace {

// Keeps each announced language in order, so a repeated or needless event shows up as an extra
// entry.
struct LanguageEvents {
    std::vector<SystemLanguage> Seen;
    void On(const SettingsLanguageChangeEvent& record) { Seen.push_back(record.Language); }
};

TEST(LocalizationManager, ChoosesTheLanguageFromTheDeviceOrTheStoredChoiceWithEnglishAsFallback) {
    struct Case {
        const char* device;
        // Empty means that nothing is saved and the device decides. A stored number wins even when
        // it has no asset: stored 15 on a Russian device gives English, not Russian.
        std::optional<int> stored;
        SystemLanguage expected;
    } cases[] = {
        {"English", {}, SystemLanguage::English},
        {"Russian", {}, SystemLanguage::Russian},
        {"Ukrainian", {}, SystemLanguage::Russian},
        {"ChineseSimplified", {}, SystemLanguage::Chinese},
        {"ChineseTraditional", {}, SystemLanguage::Chinese},
        {"German", {}, SystemLanguage::English},
        {"Unknown", {}, SystemLanguage::English},
        {"German", 30, SystemLanguage::Russian},  // the stored choice beats the device
        {"Russian", 10, SystemLanguage::English},
        {"Russian", 15, SystemLanguage::English},  // stored German has no asset
        {"Russian", 999, SystemLanguage::English},
    };
    LocalizationTest::Table table;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " stored " + (c.stored ? std::to_string(*c.stored) : "none"));
        // Wipes the choice saved by the previous row, which would otherwise outrank this row's
        // device language.
        engine::PreferenceStore::Reset();
        engine::DeviceFacts::SetLanguage(c.device);
        if (c.stored) PrefsHelper::Save(PrefsType::Language, *c.stored);
        EXPECT_EQ(table.Start().Language(), c.expected);
    }
}

TEST(LocalizationManager, StartUpAppliesAValidatedStoredLanguageOnce) {
    LocalizationTest::Table table;
    engine::DeviceFacts::SetLanguage("Russian");
    PrefsHelper::Save(PrefsType::Language, 15);  // German: no asset
    // The world is made here and not by Start(), so the listener can subscribe before the
    // localisation manager exists and catch its first event.
    table.world.emplace();
    LanguageEvents events;
    Manager<EventManager>::Instance()->Subscribe(
        EventHandler<SettingsLanguageChangeEvent>::Bind<&LanguageEvents::On>(&events));
    Manager<ProviderManager>::Instance();
    EXPECT_EQ(Manager<LocalizationManager>::Instance()->Language(), SystemLanguage::English);
    // A single entry: the unusable stored language is replaced before anything is announced, so
    // listeners never see German.
    EXPECT_EQ(events.Seen, std::vector<SystemLanguage>{SystemLanguage::English});
}

TEST(LocalizationManager, ChangeToTheCurrentLanguageDoesNothingUnlessForced) {
    LocalizationTest::Table table;
    engine::DeviceFacts::SetLanguage("English");
    LocalizationManager& manager = table.Start();
    LanguageEvents events;
    Manager<EventManager>::Instance()->Subscribe(
        EventHandler<SettingsLanguageChangeEvent>::Bind<&LanguageEvents::On>(&events));
    manager.ChangeLanguage(SystemLanguage::English, false);
    EXPECT_TRUE(events.Seen.empty());
    // Forcing announces English although it is already current; the unforced request above was
    // silent.
    manager.ChangeLanguage(SystemLanguage::English, true);
    manager.ChangeLanguage(SystemLanguage::Russian, false);
    EXPECT_EQ(events.Seen, (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::Russian}));
    EXPECT_EQ(manager.Language(), SystemLanguage::Russian);
}

TEST(LocalizationManager, LooksKeysUpInAnyCaseWithLineBreaksAndTheEnglishFallback) {
    LocalizationTest::Table table;
    engine::DeviceFacts::SetLanguage("Russian");
    LocalizationManager& manager = table.Start();
    engine::GameObject* object = engine::GameObject::Create("Label");
    engine::Text& text = *object->AddComponent<engine::Text>();

    // The keys are stored as "greeting" and "Title", so this lookup and the next succeed only if
    // case is ignored on both sides.
    EXPECT_EQ(manager.GetLocale(text, "GREETING", false), "Привет");
    EXPECT_EQ(text.FontPath(), "Test/Font30");
    EXPECT_EQ(text.Look(), engine::TextLook::Normal);
    // The flag selects the outline preset, which changes the label's look and font material along
    // with its text.
    EXPECT_EQ(manager.GetLocale(text, "title", true), "T30");
    EXPECT_EQ(text.Look(), engine::TextLook::Outline);
    EXPECT_EQ(text.FontMaterial(), "Test/Loc/Outline");
    // The mounted JSON holds an escaped backslash followed by n, so the loaded text has two plain
    // characters there; the lookup turns them into one line break.
    EXPECT_EQ(manager.GetLocale(text, "Lines", false), "one\ntwo");
    EXPECT_EQ(manager.GetLocaleWithoutFont("LINES"), "one\ntwo");
    EXPECT_TRUE(manager.IsLocaleExist("TITLE"));
    EXPECT_FALSE(manager.IsLocaleExist(""));

    // An empty key gives a fixed message, which is also written into the label.
    EXPECT_EQ(manager.GetLocale(text, "", false), "Invalid localization key");
    EXPECT_EQ(text.GetText(), "Invalid localization key");
    EXPECT_EQ(manager.GetLocaleWithoutFont(""), "Invalid localization key");

    {
        engine::LogCapture log;
        // Russian lacks this key, so the English text is used and the gap is logged under the
        // current language. A key absent from English as well gives the bracketed text.
        EXPECT_EQ(manager.GetLocale(text, "only_english", false), "Fallback");
        EXPECT_EQ(manager.GetLocale(text, "nowhere", false), "[No localization]");
        EXPECT_EQ(log.Count("Russian No localization for key: only_english"), 1);
    }
    // The lookup without a label has no English fallback and returns the message itself.
    EXPECT_EQ(manager.GetLocaleWithoutFont("only_english"), "No localization for key: only_english");

    // In the editor a missing translation is shown instead of being covered by the English text.
    // Set last, because it would change the fallback result checked above.
    engine::DeviceFacts::SetIsEditor(true);
    EXPECT_EQ(manager.GetLocale(text, "only_english", false), "No localization for key: only_english");
}

TEST(LocalizationManager, AStoredChoiceDifferentFromTheRequestEndsCurrent) {
    LocalizationTest::Table table;
    engine::DeviceFacts::SetLanguage("English");
    LocalizationManager& manager = table.Start();
    // Saved behind the manager's back. The change to Russian reads the stored choice again, and 6
    // makes Chinese win over the language asked for.
    PrefsHelper::Save(PrefsType::Language, 6);
    manager.ChangeLanguage(SystemLanguage::Russian, false);
    EXPECT_EQ(manager.Language(), SystemLanguage::Chinese);
}

TEST(LocalizationManager, ASecondAssetOfALanguageIsRefused) {
    LocalizationTest::Table table(R"(["Test/Loc/English", "Test/Loc/Russian", "Test/Loc/Russian2"])");
    engine::Assets::Mount("Test/Loc/Russian2",
                          R"({"_language": 30, "_values": [{"Key": "greeting", "Text": "Second"}]})");
    engine::DeviceFacts::SetLanguage("Russian");
    // Capturing must begin before Start(), since the duplicate is reported while the assets are
    // loaded.
    engine::LogCapture log;
    LocalizationManager& manager = table.Start();
    // The asset listed first keeps its texts; "Second" does not replace them.
    EXPECT_EQ(manager.GetLocaleWithoutFont("greeting"), "Привет");
    EXPECT_EQ(log.Count("A second asset of Russian"), 1);
}

}  // namespace
