/*
 * Checks a store that keeps each document as a JSON file named after its key in the data folder,
 * optionally encoded, together with its in-memory counterpart. Cases save a small sample and then
 * inspect the file itself or load it back. Unreadable content must come back as an empty result
 * with log lines, while keys or folders that point outside the data folder throw. Background saves
 * are waited for when their store is destroyed, so those cases read the file only after the
 * store's scope has closed.
 */
#include "game/core/storage/JsonDiskStorageService.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/core/storage/PrefsType.h"
#include "game/core/storage/RuntimeStorageService.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameEnvironment.h"

namespace {

struct Badges {
    std::string Name;
    std::vector<int> Counts;

    // One visitor method describes the type for both saving and loading. The strings are the JSON
    // keys and the call order is the order in the file, which the exact text comparisons below
    // depend on.
    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Counts", Counts);
    }
};

class JsonDiskStorageServiceTest : public ::testing::Test {
protected:
    engine::GameEnvironment environment;
    const Badges badges{"notifications", {1, 2, 3}};
};

TEST_F(JsonDiskStorageServiceTest, AMissingDocumentReadsAsNothingWithoutALogLine) {
    JsonDiskStorageService store;
    engine::LogCapture log;
    EXPECT_FALSE(store.Load<Badges>("profile").has_value());
    EXPECT_FALSE(store.IsDataExists("profile"));
    // Removing a key that was never saved does nothing and stays silent; the log check after it
    // covers all three calls.
    store.Remove("profile");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(JsonDiskStorageServiceTest, SavesCompactJsonUnderTheKeyWithItsExtension) {
    JsonDiskStorageService store;
    store.Save("notifications", badges);
    std::ifstream file(environment.Data() / "notifications.wc");
    // Stream-buffer iterators copy every character, whitespace included, and the {} is the
    // end-of-stream iterator. A stray space or newline in the file would therefore fail the
    // comparison.
    std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text, R"({"Name":"notifications","Counts":[1,2,3]})");
    EXPECT_EQ(store.Load<Badges>("notifications")->Counts, badges.Counts);
    store.Remove("notifications");
    EXPECT_FALSE(store.IsDataExists("notifications"));
}

// One pairing of writer and reader settings with the log line the load should produce. A null Line
// means that nothing may be logged, and Level is then not looked at.
struct Encoding {
    const char* Name;
    bool WrittenEncoded;
    bool ReadEncoded;
    engine::LogLevel Level;
    const char* Line;
};

class DocumentEncodingTest : public JsonDiskStorageServiceTest, public ::testing::WithParamInterface<Encoding> {};

TEST_P(DocumentEncodingTest, ADocumentReadsBackWhicheverEncodingWroteIt) {
    const Encoding encoding = GetParam();
    // Writer and reader are separate stores, so the reader has only the file to go by. Capturing
    // starts after the save, which leaves just the load's lines to count.
    JsonDiskStorageService({}, Utils::Formatting::None, encoding.WrittenEncoded).Save("profile", badges);
    engine::LogCapture log;
    const auto loaded =
        JsonDiskStorageService({}, Utils::Formatting::None, encoding.ReadEncoded).Load<Badges>("profile");
    // Stops the case here when nothing was loaded, because the next line dereferences the
    // optional.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Name, "notifications");
    if (encoding.Line) {
        EXPECT_EQ(log.Count(encoding.Level, encoding.Line), 1);
        // Together with the count above this shows that the expected line is the only one. Reading
        // encoded text as plain is an Info line, reading plain text as encoded an Error, yet both
        // still return the document.
        EXPECT_EQ(log.Lines().size(), 1u);
    } else {
        EXPECT_TRUE(log.Lines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, DocumentEncodingTest,
    ::testing::Values(Encoding{"PlainToPlain", false, false, engine::LogLevel::Info, nullptr},
                      Encoding{"EncodedToEncoded", true, true, engine::LogLevel::Info, nullptr},
                      Encoding{"EncodedToPlain", true, false, engine::LogLevel::Info, "try enable decode ."},
                      Encoding{"PlainToEncoded", false, true, engine::LogLevel::Error, "try disable decode ."}),
    engine::CaseName());

TEST_F(JsonDiskStorageServiceTest, AnUnreadableDocumentLogsTwiceReadsAsNothingAndIsKeptAside) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load. It is valid neither as JSON nor as base64, so both ways of reading fail and each logs
    // its own line.
    std::ofstream(environment.Data() / "profile.wc") << "{not json, not base64";
    JsonDiskStorageService store;
    engine::LogCapture log;
    EXPECT_FALSE(store.Load<Badges>("profile").has_value());
    EXPECT_EQ(log.Count("Cant read file "), 2);
    EXPECT_FALSE(store.IsDataExists("profile"));  // moved aside, so a new save cannot bury it
    // Only the start of the new name is compared; whatever follows "bad-" is left open.
    const auto names = environment.Data().Names();
    EXPECT_TRUE(
        std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("profile.wc.bad-"); }));
}

TEST_F(JsonDiskStorageServiceTest, AWrongShapeIsAReadFailureNamingTheField) {
    // This is well-formed JSON, so the failure comes from the type of the value: a number where
    // Name needs a string.
    std::ofstream(environment.Data() / "profile.wc") << R"({"Name": 5})";
    engine::LogCapture log;
    EXPECT_FALSE(JsonDiskStorageService().Load<Badges>("profile").has_value());
    EXPECT_TRUE(log.Contains("field 'Name' expects a string"));
}

TEST_F(JsonDiskStorageServiceTest, ASubFolderIsCreatedOnTheFirstSave) {
    JsonDiskStorageService store("saves");
    store.Save("profile", badges);
    EXPECT_TRUE(std::filesystem::exists(environment.Data() / "saves" / "profile.wc"));
    EXPECT_TRUE(store.IsDataExists("profile"));
}

TEST_F(JsonDiskStorageServiceTest, KeysThatWouldLeaveTheFolderAreRefused) {
    JsonDiskStorageService store;
    engine::LogCapture log;
    EXPECT_THROW(store.Save("../escape", badges), std::runtime_error);
    EXPECT_THROW(JsonDiskStorageService("../up").Save("profile", badges), std::runtime_error);
    // Looks in the parent of the data folder, where "../escape" would have landed, to show that
    // the refusal came before any file was written.
    EXPECT_FALSE(std::filesystem::exists(environment.Data().Path().parent_path() / "escape.wc"));
}

TEST_F(JsonDiskStorageServiceTest, LoadDefaultIsOnlyForTheInMemoryStore) {
    JsonDiskStorageService disk;
    EXPECT_THROW(disk.LoadDefault<int>("count"), std::logic_error);
    RuntimeStorageService memory;
    // With nothing stored, the in-memory store answers with a value-initialised result, 0 for an
    // int. The disk store throws a logic_error for the same call.
    EXPECT_EQ(memory.LoadDefault<int>("count"), 0);
    memory.Save("count", 7);
    EXPECT_EQ(memory.LoadDefault<int>("count"), 7);
    EXPECT_EQ(memory.Load<std::string>("count"), std::nullopt);  // another type reads as nothing
    memory.Clear();
    EXPECT_FALSE(memory.IsDataExists("count"));

    // Keys in their object form: an enumeration by its member's name, a number by its digits.
    memory.Save("NoAds", 3);
    memory.Save("42", 5);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((memory.LoadDefault<int, PrefsType>(PrefsType::NoAds)), 3);
    EXPECT_EQ((memory.LoadDefault<int, int>(42)), 5);
    EXPECT_EQ((memory.LoadDefault<int, PrefsType>(PrefsType::Vibration)), 0);
    EXPECT_THROW((disk.LoadDefault<int, PrefsType>(PrefsType::NoAds)), std::logic_error);
}

// Reads a whole file as text. A file that cannot be opened gives an empty string, so a comparison
// fails instead of throwing.
std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_F(JsonDiskStorageServiceTest, ABackgroundSaveWritesTheValueAsItWasWhenAsked) {
    Badges changing = badges;
    {
        JsonDiskStorageService store;
        // The value must be copied before this call returns, since the caller changes it on the
        // next line, possibly while the write is still running.
        store.SaveAsync("notifications", changing);
        changing.Counts.push_back(4);  // the save has its own copy
    }                                  // the store waits for its pending save
    EXPECT_EQ(Text(environment.Data() / "notifications.wc"), R"({"Name":"notifications","Counts":[1,2,3]})");
}

TEST_F(JsonDiskStorageServiceTest, ALaterBackgroundSaveReplacesAnEarlierOne) {
    {
        JsonDiskStorageService store("saves");
        // Three saves of one key follow each other without waiting. Whatever happens to the first
        // two, the file must end with the last value, [3]; an older save finishing late would show
        // here.
        for (int count = 1; count <= 3; ++count) store.SaveAsync("profile", Badges{"profile", {count}});
    }
    EXPECT_EQ(Text(environment.Data() / "saves" / "profile.wc"), R"({"Name":"profile","Counts":[3]})");
    JsonDiskStorageService store;
    // The key is checked during the call itself, so the exception reaches the caller and is not
    // lost on a background thread.
    EXPECT_THROW(store.SaveAsync("../escape", badges), std::runtime_error);
}

}  // namespace
