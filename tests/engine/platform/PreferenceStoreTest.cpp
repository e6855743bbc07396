/*
 * Checks a static key-value store that keeps its values as text in prefs.json inside the data
 * folder. Setters change memory only, Save writes the file atomically when something has changed,
 * and Reset drops the memory so that the next access loads the file again. Many tests use that
 * Save, Reset, read sequence to prove that a value came from disk. The rest cover conversion to
 * numbers, failed saves, and files that cannot be parsed, which are renamed and kept.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The store and the data folder are static, so each test points them at its own folder and
    // drops the values an earlier test left in memory.
    void SetUp() override {
        DataFolder::Set(folder.Path());
        PreferenceStore::Reset();
    }
    void TearDown() override {
        // A failure step left set would make saves fail in later tests, since it belongs to the
        // process and not to the store.
        FailAtomicWritesAt(AtomicWriteStep::None);
        PreferenceStore::Reset();
        DataFolder::Set({});
    }

    TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PreferenceStoreTest, ValuesSurviveSaveAndLoadAsText) {
    PreferenceStore::SetInt("SessionNumber", 41);
    PreferenceStore::SetInt("Negative", -7);
    PreferenceStore::SetFloat("Volume", 0.35f);
    // The text holds quotes, a literal backslash sequence and Cyrillic letters. The store must
    // escape the backslash on saving, or loading would turn the sequence into a dash.
    PreferenceStore::SetString("StageQueue", "\"Autumn \\u2014 Мир\"");
    ASSERT_TRUE(PreferenceStore::Save());

    PreferenceStore::Reset();
    EXPECT_EQ(PreferenceStore::GetInt("SessionNumber"), 41);
    EXPECT_EQ(PreferenceStore::GetInt("Negative"), -7);
    EXPECT_EQ(PreferenceStore::GetFloat("Volume"), 0.35f);
    EXPECT_EQ(PreferenceStore::GetString("StageQueue"), "\"Autumn \\u2014 Мир\"");

    // The ordered variant keeps the keys as they stand in the file. Plain nlohmann::json sorts
    // them, which would put "Negative" first and hide the insertion order checked below.
    const auto document = nlohmann::ordered_json::parse(*ReadFile(file));
    EXPECT_EQ(document["SessionNumber"], "41");
    // The float is written in its short form, "0.35", and still reads back as exactly the same
    // float.
    EXPECT_EQ(document["Volume"], "0.35");
    EXPECT_EQ(document.begin().key(), "SessionNumber");
}

TEST_F(PreferenceStoreTest, MissingOrMistypedValuesReadAsTheDefault) {
    PreferenceStore::SetString("Word", "abc");
    PreferenceStore::SetString("Fraction", "3.5");
    PreferenceStore::SetString("Empty", "");
    PreferenceStore::SetString("Whole", "12");
    struct Case {
        const char* Key;
        int Int;
        float Float;
    };
    // The whole text must fit the type. "3.5" read as an int gives the default 9, not a truncated
    // 3, while "12" is valid as both.
    for (auto [key, expectedInt, expectedFloat] :
         {Case{"Missing", 9, 9.5f}, Case{"Word", 9, 9.5f}, Case{"Fraction", 9, 3.5f}, Case{"Empty", 9, 9.5f},
          Case{"Whole", 12, 12.0f}}) {
        EXPECT_EQ(PreferenceStore::GetInt(key, 9), expectedInt) << key;
        EXPECT_EQ(PreferenceStore::GetFloat(key, 9.5f), expectedFloat) << key;
    }
    EXPECT_EQ(PreferenceStore::GetString("Missing", "fallback"), "fallback");
    // A stored empty string is a value, so the fallback applies only to a missing key. The numeric
    // getters above do give the default for it, as it holds no number.
    EXPECT_EQ(PreferenceStore::GetString("Empty", "fallback"), "");
    EXPECT_TRUE(PreferenceStore::HasKey("Empty"));
    EXPECT_FALSE(PreferenceStore::HasKey("Missing"));
}

TEST_F(PreferenceStoreTest, ChangesStayInMemoryUntilSave) {
    PreferenceStore::SetString("Agreement", "true");
    PreferenceStore::Reset();
    EXPECT_FALSE(PreferenceStore::HasKey("Agreement"));
    EXPECT_FALSE(std::filesystem::exists(file));

    PreferenceStore::SetString("Agreement", "true");
    // Load replaces what is in memory with the file's content, so it discards unsaved changes just
    // as Reset does.
    PreferenceStore::Load();
    EXPECT_FALSE(PreferenceStore::HasKey("Agreement"));
}

TEST_F(PreferenceStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    PreferenceStore::SetInt("SessionNumber", 0);
    ASSERT_TRUE(PreferenceStore::Save());
    // With the file removed, its return would reveal a write. Save still reports true when there
    // is nothing to do.
    std::filesystem::remove(file);

    EXPECT_TRUE(PreferenceStore::Save());
    // Setting the value already stored, or deleting a key that was never there, does not count as
    // a change.
    PreferenceStore::SetInt("SessionNumber", 0);
    PreferenceStore::DeleteKey("NeverStored");
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_FALSE(std::filesystem::exists(file));

    PreferenceStore::SetInt("SessionNumber", 1);
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(PreferenceStoreTest, DeletionsAreSavedToo) {
    PreferenceStore::SetString("SoundOn", "true");
    PreferenceStore::SetString("MusicOn", "false");
    PreferenceStore::SetString("NoAds", "true");
    ASSERT_TRUE(PreferenceStore::Save());

    PreferenceStore::DeleteKey("MusicOn");
    ASSERT_TRUE(PreferenceStore::Save());
    PreferenceStore::Reset();
    EXPECT_TRUE(PreferenceStore::HasKey("SoundOn"));
    EXPECT_FALSE(PreferenceStore::HasKey("MusicOn"));

    // Emptying the store is a change as well; if Save skipped it, the old keys would come back
    // after the Reset.
    PreferenceStore::DeleteAll();
    ASSERT_TRUE(PreferenceStore::Save());
    PreferenceStore::Reset();
    EXPECT_FALSE(PreferenceStore::HasKey("SoundOn"));
    EXPECT_FALSE(PreferenceStore::HasKey("NoAds"));
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheChangesPending) {
    PreferenceStore::SetString("Vibration", "false");
    FailAtomicWritesAt(AtomicWriteStep::Replace);
    EXPECT_FALSE(PreferenceStore::Save());
    EXPECT_FALSE(std::filesystem::exists(file));

    FailAtomicWritesAt(AtomicWriteStep::None);
    // The failed save must leave the changes marked as unsaved. Otherwise this call would return
    // true without writing, and the Reset would lose the value.
    EXPECT_TRUE(PreferenceStore::Save());
    PreferenceStore::Reset();
    EXPECT_EQ(PreferenceStore::GetString("Vibration"), "false");
}

struct CorruptShape {
    const char* Name;
    std::string Text;
};

// The name alone, so a listing of the tests does not print a whole file.
void PrintTo(const CorruptShape& shape, std::ostream* out) { *out << shape.Name; }

class CorruptPreferencesTest : public PreferenceStoreTest, public ::testing::WithParamInterface<CorruptShape> {};

TEST_P(CorruptPreferencesTest, AreKeptAsideAndTheStoreStartsEmpty) {
    const std::string& text = GetParam().Text;
    ASSERT_TRUE(WriteFileAtomically(file, text, false));
    LogCapture capture;

    // This is the first access since the fixture's reset, so it triggers the load. The capture has
    // to be open before it.
    EXPECT_FALSE(PreferenceStore::HasKey("SoundOn"));
    EXPECT_EQ(capture.Count(LogLevel::Error, "is corrupt"), 1);
    const std::vector<std::string> names = folder.Names();
    // One name in the folder means the bad file was renamed, not copied: prefs.json itself is
    // gone.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("prefs.json.bad-")) << names[0];
    EXPECT_EQ(ReadFile(folder / names[0]), text);

    // The next save starts a fresh file and leaves the kept copy alone.
    PreferenceStore::SetString("SoundOn", "true");
    ASSERT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(ReadFile(folder / names[0]), text);
}

// 100 KB nested 50,000 deep: refused by the depth guard before it reaches the parser.
const std::string NestedTooDeep = "{\"SoundOn\": " + std::string(50000, '[') + std::string(50000, ']') + "}";

// An existing but empty file counts as corrupt too, and so does valid JSON whose top level is not
// an object.
INSTANTIATE_TEST_SUITE_P(Shapes, CorruptPreferencesTest,
                         ::testing::Values(CorruptShape{"Torn", "{\"SoundOn\": \"tr"},
                                           CorruptShape{"NotAnObject", "[\"not\", \"an object\"]"},
                                           CorruptShape{"Empty", ""}, CorruptShape{"NestedTooDeep", NestedTooDeep}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(PreferenceStoreTest, HandWrittenNonTextValuesReadAsTheirJson) {
    // Values written by the store are strings; these are a bare number and a bare boolean, which
    // become the texts "5" and "true" on loading.
    ASSERT_TRUE(WriteFileAtomically(file, R"({"SessionNumber": 5, "Agreement": true})"));
    EXPECT_EQ(PreferenceStore::GetInt("SessionNumber"), 5);
    EXPECT_EQ(PreferenceStore::GetString("Agreement"), "true");
}

}  // namespace
}  // namespace engine
