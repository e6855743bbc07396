/*
 * Checks typed preferences, which are turned into JSON text and kept in the engine's preference
 * store under the name of their enum member; the store in turn lives in prefs.json. Cases reset
 * the store to force a fresh read of that file, or plant missing, malformed and torn content to
 * see the defaults come back. A bad single value is passed over silently, whereas a corrupt file
 * is logged and kept under another name.
 */
#include "game/core/storage/PrefsHelper.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameEnvironment.h"

namespace {

class PrefsHelperTest : public ::testing::Test {
protected:
    // Reads the raw file, so a case can tell what is really on disk and not just what the store
    // holds in memory.
    std::string FileText() const {
        std::ifstream file(environment.Data() / "prefs.json");
        return std::string((std::istreambuf_iterator<char>(file)), {});
    }

    engine::GameEnvironment environment;
};

TEST_F(PrefsHelperTest, ValuesAreStoredAsCompactJsonUnderTheKeyName) {
    PrefsHelper::Save(PrefsType::Vibration, false);
    PrefsHelper::Save(PrefsType::StageQueue, std::string("Usual_2"));
    PrefsHelper::Save(PrefsType::HellButterflyGoldTimer, 1767225600LL);
    PrefsHelper::Save(PrefsType::NewYearSocks, std::vector<int>{1, 2});
    EXPECT_EQ(engine::PreferenceStore::GetString("Vibration"), "false");
    // A string keeps its JSON quotes in the store: the seven characters of Usual_2 are stored as
    // nine.
    EXPECT_EQ(engine::PreferenceStore::GetString("StageQueue"), R"("Usual_2")");
    EXPECT_EQ(engine::PreferenceStore::GetString("NewYearSocks"), "[1,2]");
    engine::PreferenceStore::Reset();  // read back from the file
    // The default is the opposite of the saved value, so a lost entry could not pass for a stored
    // one.
    EXPECT_FALSE(PrefsHelper::LoadDefault(PrefsType::Vibration, true));
    EXPECT_TRUE(PrefsHelper::IsExist(PrefsType::Vibration));
    EXPECT_EQ(PrefsHelper::Load<std::string>(PrefsType::StageQueue), "Usual_2");
    EXPECT_EQ(PrefsHelper::Load<long long>(PrefsType::HellButterflyGoldTimer), 1767225600LL);
}

struct Stored {
    const char* Name;
    const char* Text;  // nullptr: the key is missing
};

class PrefsDefaultTest : public PrefsHelperTest, public ::testing::WithParamInterface<Stored> {};

TEST_P(PrefsDefaultTest, MissingEmptyOrWrongShapedValuesReadAsTheDefault) {
    if (GetParam().Text) engine::PreferenceStore::SetString("Vibration", GetParam().Text);
    engine::LogCapture log;
    // A default of true tells a real fallback apart from a failed parse that merely leaves a bool
    // at false.
    EXPECT_TRUE(PrefsHelper::LoadDefault(PrefsType::Vibration, true));
    // Without a given default, an unreadable value comes back value-initialised, which is 0 for an
    // int.
    EXPECT_EQ(PrefsHelper::Load<int>(PrefsType::Vibration), 0);
    EXPECT_TRUE(log.Lines().empty());
}

// "Text" is valid JSON of the wrong type, "Torn" is not valid JSON, and "List" holds the right
// type inside an array, which must not be unwrapped.
INSTANTIATE_TEST_SUITE_P(Values, PrefsDefaultTest,
                         ::testing::Values(Stored{"Missing", nullptr}, Stored{"Empty", ""}, Stored{"Text", R"("yes")"},
                                           Stored{"Torn", "{"}, Stored{"List", "[true]"}),
                         engine::CaseName());

TEST_F(PrefsHelperTest, SessionNumberStartsAtMinusOneOnAFreshInstall) {
    EXPECT_EQ(PrefsHelper::LoadDefault(PrefsType::SessionNumber, -1), -1);
    // The missing number reads as -1, and -1 + 1 makes the first session number 0.
    PrefsHelper::Save(PrefsType::SessionNumber, PrefsHelper::LoadDefault(PrefsType::SessionNumber, -1) + 1);
    EXPECT_EQ(PrefsHelper::Load<int>(PrefsType::SessionNumber), 0);
}

TEST_F(PrefsHelperTest, RemovingAMissingKeyWritesNothing) {
    // Nothing is stored yet, so the removal must not even create the file.
    PrefsHelper::Remove(PrefsType::RateUs);
    EXPECT_FALSE(std::filesystem::exists(environment.Data() / "prefs.json"));
    PrefsHelper::Save(PrefsType::RateUs, true);
    PrefsHelper::Remove(PrefsType::RateUs);
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::RateUs));
    EXPECT_EQ(FileText().find("RateUs"), std::string::npos);
}

TEST_F(PrefsHelperTest, ACorruptStoreLoadsAsDefaultsAndIsKeptAside) {
    // The entry is complete but the closing brace is missing. The 4 is not salvaged: the whole
    // file counts as corrupt and the default -1 is returned.
    std::ofstream(environment.Data() / "prefs.json") << "{\"SessionNumber\": \"4\"";
    // Drops what the store holds in memory, so the next access reads the planted file.
    engine::PreferenceStore::Reset();
    engine::LogCapture log;
    EXPECT_EQ(PrefsHelper::LoadDefault(PrefsType::SessionNumber, -1), -1);
    EXPECT_TRUE(log.Contains("is corrupt; kept as"));
    const auto names = environment.Data().Names();
    EXPECT_TRUE(
        std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("prefs.json.bad-"); }));
}

TEST(PrefsType, KeysAreTheMemberNames) {
    EXPECT_EQ(ToString(PrefsType::SessionNumber), "SessionNumber");
    EXPECT_EQ(ToString(PrefsType::NewYearUnlocked), "NewYearUnlocked");
    // A value without a member name falls back to its digits.
    EXPECT_EQ(ToString(static_cast<PrefsType>(42)), "42");
}

}  // namespace
