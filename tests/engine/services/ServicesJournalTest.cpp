/*
 * Checks what the services journal writes to its file: the exact text of each line, rotation at
 * the size limit, and the move to another file when the data folder changes. Expected lines come
 * from FormerLine, which builds the whole record as one JSON object and dumps it. The
 * parameterised test compares this with both the file and the in-memory record. The data folder
 * and the memory switch are global, so the tests set them first and restore them afterwards.
 */
#include "engine/services/ServicesJournal.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileRotation.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(ServicesJournalTest, TheFileIsRotatedAtItsLimitKeepingOnePreviousFile) {
    TempFolder folder;
    DataFolder::Set(folder.Path());
    ServicesJournal::UseMemory(false);
    const std::filesystem::path file = folder / std::string(ServicesJournal::FileName);
    // The letters and the line end together fill the file to exactly RotationLimit bytes, so the
    // next record has no room left.
    std::ofstream(file) << std::string(RotationLimit - 1, 'o') << '\n';

    ServicesJournal::Record("Store", "Purchase");
    // The new file holds the new line alone: rotation comes before the write, and the record that
    // triggers it is not lost.
    EXPECT_EQ(ReadFile(file), "{\"time\":0.0,\"service\":\"Store\",\"event\":\"Purchase\"}\n");
    EXPECT_EQ(std::filesystem::file_size(PreviousFileOf(file)), RotationLimit);
    // The file is small again, so this record is appended without another rotation. The two names
    // checked next show that no further file appears.
    ServicesJournal::Record("Store", "Restore");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"services-journal.jsonl", "services-journal.jsonl.1"}));
    EXPECT_NE(ReadFile(file)->find("Restore"), std::string::npos);
    DataFolder::Set({});
}

// The line as the journal has always written it: the whole record built as one object, then
// dumped. Each line must stay byte for byte the same.
std::string FormerLine(std::string_view service, std::string_view event, const Json& details) {
    Json entry = Json::object();
    entry["time"] = 0.0;
    entry["service"] = service;
    entry["event"] = event;
    // Assigning to a key that exists changes its value but not its place. Details of {"event":
    // "renamed", "extra": 1, "time": 5, "service": null} therefore give time 5, service null,
    // event renamed and then extra. Details that are no object add nothing.
    if (details.is_object())
        for (auto it = details.begin(); it != details.end(); ++it) entry[it.key()] = it.value();
    return DumpCompact(entry);
}

// Line ends are stripped, and a file that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Journals to the file of a fresh data folder, outside any world (time 0).
class JournalFile {
public:
    JournalFile() {
        DataFolder::Set(_data.Path());
        ServicesJournal::UseMemory(false);
    }
    // Runs before _data is destroyed, so the journal is no longer pointed at the temporary folder
    // when that goes away.
    ~JournalFile() { DataFolder::Set({}); }
    // The qualified name is needed because the member hides the free function of the same name.
    std::vector<std::string> Lines() const { return engine::Lines(_data / std::string(ServicesJournal::FileName)); }

private:
    TempFolder _data;
};

struct Record {
    const char* Name;
    std::string Service;
    std::string Event;
    std::optional<Json> Details;  // none: recorded without details
};

class ServicesJournalLine : public testing::TestWithParam<Record> {};

TEST_P(ServicesJournalLine, IsTheLineTheJournalAlwaysWrote) {
    const Record& record = GetParam();
    const std::string expected = FormerLine(record.Service, record.Event, record.Details.value_or(Json::object()));
    const auto write = [&] {
        // Keeps the two ways of recording apart: a call without details must give the same line as
        // one with an empty object.
        if (record.Details) ServicesJournal::Record(record.Service, record.Event, *record.Details);
        else ServicesJournal::Record(record.Service, record.Event);
    };
    {
        // Lives in its own block so that the data folder is reset before the memory part begins.
        JournalFile journal;
        write();
        write();  // the line's reused text holds nothing of the last one
        EXPECT_EQ(journal.Lines(), std::vector<std::string>(2, expected));
    }
    // The memory kept for tests holds the same record.
    ServicesJournal::UseMemory(true);
    // Clears what earlier tests may have left, so that the single entry expected below is the one
    // written here.
    ServicesJournal::ClearMemory();
    write();
    // Copied out before the memory is switched off and cleared; the checks then come last, so a
    // failing one cannot skip the cleanup.
    const std::vector<Json> entries = ServicesJournal::Entries();
    ServicesJournal::UseMemory(false);
    ServicesJournal::ClearMemory();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(DumpCompact(entries[0]), expected);
}

// The cases aim at places where writing a line piece by piece could differ from dumping a whole
// object: escapes in names as well as values, invalid UTF-8, number formats, empty containers, and
// details that reuse time, service or event. An array as details is dropped, which leaves the
// three leading members.
INSTANTIATE_TEST_SUITE_P(
    Records, ServicesJournalLine,
    testing::Values(
        Record{"NoDetails", "internet", "probe", std::nullopt},
        Record{"Texts", "ads", "show", Json{{"placement", "level"}, {"quote", "say \"hi\"\\\n\t\x01 \x7f"}}},
        Record{"EscapedNames", "a\"b", "tab\there", Json::object()},
        Record{"Unicode", "analytics", "event", Json{{"name", "Über 🐛"}, {"ключ", "значение"}}},
        Record{"InvalidUtf8", "analytics", "event", Json{{"bytes", std::string("\xff\xfe ok \xc3")}}},
        Record{"Numbers", "store", "buy",
               Json{{"int", -3}, {"unsigned", 5u}, {"float", 0.1f}, {"huge", 1e300}, {"whole", 2.0}, {"tiny", 1e-7}}},
        Record{"Nested", "analytics", "event",
               Json{{"parameters", Json::array({Json{{"a", 1}}, nullptr, true})},
                    {"empty", Json::object()},
                    {"list", Json::array()}}},
        Record{"DetailsNamedLikeTheLeadingMembers", "ads", "show",
               Json{{"event", "renamed"}, {"extra", 1}, {"time", 5}, {"service", nullptr}}},
        Record{"DetailsThatAreNoObject", "ads", "show", Json::array({1, 2})}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(ServicesJournal, FollowsTheDataFolderWhileItsFileStaysOpen) {
    TempFolder first, second;
    ServicesJournal::UseMemory(false);
    DataFolder::Set(first.Path());
    ServicesJournal::Record("ads", "one");
    DataFolder::Set(second.Path());
    ServicesJournal::Record("ads", "two");
    // Going back to the first folder must append to the file there, not start it afresh, so its
    // two lines are one and three. Had the journal held on to the file it opened first, two would
    // be among them.
    DataFolder::Set(first.Path());
    ServicesJournal::Record("ads", "three");
    DataFolder::Set({});
    const std::string file(ServicesJournal::FileName);
    EXPECT_EQ(Lines(first / file), (std::vector<std::string>{FormerLine("ads", "one", Json::object()),
                                                             FormerLine("ads", "three", Json::object())}));
    EXPECT_EQ(Lines(second / file), std::vector<std::string>{FormerLine("ads", "two", Json::object())});
}

}  // namespace
}  // namespace engine
