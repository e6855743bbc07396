/*
 * Checks that records describing themselves through a Fields method can be turned into JSON text
 * and back. Stage gathers the supported kinds of member: numbers, text, enums, optionals, lists,
 * maps and nested records. Good input is checked by exact text and by comparing whole records. Bad
 * input is checked through the captured log: a faulty value gives an error and a false result, an
 * unknown name gives a warning and still succeeds, and the remaining fields are read as usual.
 */
#include "engine/serial/Serial.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/CaseName.h"

namespace engine {
namespace {

// Enumerators are stored as their numbers, counted from 0, so Orange is 3 and Green is 1 in the
// text. Reordering them would change the meaning of saved data.
enum class WormColorType { Purple, Green, Yellow, Orange };

struct Level {
    bool IsCompleted = false;
    std::string Scene;

    template <class V>
    void Fields(V& v) {
        v("IsCompleted", IsCompleted);
        v("Scene", Scene);
    }
    // The defaulted comparison covers all members, including ones added later, so whole records
    // can be compared after reading. Stage relies on it for the elements of its lists.
    bool operator==(const Level&) const = default;
};

struct Worm {
    WormColorType Color = WormColorType::Purple;
    std::optional<std::string> WantedId;

    template <class V>
    void Fields(V& v) {
        v("Color", Color);
        v("WantedId", WantedId);
    }
    bool operator==(const Worm&) const = default;
};

struct Stage {
    // Number and Sale have defaults other than zero, so a field that was wrongly reset to zero can
    // be told from one that kept its default.
    int Number = 1;
    std::vector<Level> Levels;
    std::vector<Worm> Worms;
    std::map<std::string, long long> Currency;
    // This map has no order of its own, yet the expected text lists a, b, c: the writer has to
    // sort the keys for the same record to give the same text every time.
    std::unordered_map<std::string, int> Counts;
    std::optional<int> Best;
    std::vector<bool> Seen;
    std::array<double, 2> Range{};
    float Sale = 0.5f;
    // Treated as a number from 0 to 255, not as a character.
    unsigned char Rank = 0;

    template <class V>
    void Fields(V& v) {
        v("Number", Number);
        v("Levels", Levels);
        v("Worms", Worms);
        v("Currency", Currency);
        v("Counts", Counts);
        v("Best", Best);
        v("Seen", Seen);
        v("Range", Range);
        v("Sale", Sale);
        v("Rank", Rank);
    }
    bool operator==(const Stage&) const = default;
};

// Fills all the fields with values that differ from the defaults, so one that is dropped in either
// direction makes the comparison fail. The 255 in Rank is the largest value it can hold.
Stage FilledStage() {
    Stage stage;
    stage.Number = 7;
    stage.Levels = {{true, "Level_1"}, {false, "Level_2"}};
    stage.Worms = {{WormColorType::Orange, "wanted_3"}, {WormColorType::Green, std::nullopt}};
    stage.Currency = {{"Gold", 120}, {"Gem", 25}};
    stage.Counts = {{"b", 2}, {"a", 1}, {"c", 3}};
    stage.Best = 42;
    stage.Seen = {true, false, true};
    stage.Range = {-1.5, 1e10};
    stage.Sale = 0.1f;
    stage.Rank = 255;
    return stage;
}

TEST(Serial, RecordRoundTripsThroughTextWithFieldOrderKept) {
    const Stage stage = FilledStage();
    const std::string text = ToJsonText(stage);
    // Fields follow the order of Fields, map keys are sorted (Gem before Gold), and an empty
    // optional is written as null instead of being left out. 1e10 is written out in full with a
    // decimal point.
    EXPECT_EQ(text, R"({"Number":7,"Levels":[{"IsCompleted":true,"Scene":"Level_1"},)"
                    R"({"IsCompleted":false,"Scene":"Level_2"}],)"
                    R"("Worms":[{"Color":3,"WantedId":"wanted_3"},{"Color":1,"WantedId":null}],)"
                    R"("Currency":{"Gem":25,"Gold":120},"Counts":{"a":1,"b":2,"c":3},"Best":42,)"
                    R"("Seen":[true,false,true],"Range":[-1.5,10000000000.0],"Sale":0.1,"Rank":255})");

    LogCapture capture;
    Stage read;
    read.Number = 0;
    read.Best = std::nullopt;
    ASSERT_TRUE(FromJsonText(text, read, "stage.json"));
    EXPECT_EQ(read, stage);
    EXPECT_EQ(ToJsonText(read), text);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(Serial, MissingMembersKeepDefaultsAndOrderDoesNotMatter) {
    Stage read;
    // Rank comes before Levels here although Fields visits it last, so members are found by name.
    // The level without IsCompleted gets false, its own default, and a null Best is the same as an
    // empty optional.
    ASSERT_TRUE(FromJsonText(R"({"Rank":3,"Levels":[{"Scene":"x"}],"Best":null})", read, "t"));
    Stage expected;
    expected.Rank = 3;
    expected.Levels = {{false, "x"}};
    EXPECT_EQ(read, expected);
}

TEST(Serial, FloatsAreWrittenWithADecimalPointAndReadFromIntegers) {
    Stage stage;
    stage.Sale = 0.0f;
    EXPECT_NE(ToJsonText(stage).find(R"("Sale":0.0)"), std::string::npos);
    Stage read;
    ASSERT_TRUE(FromJsonText(R"({"Sale":0})", read, "t"));
    // Starts from the default 0.5, so reading 0 shows that the integer was really taken and not
    // skipped.
    EXPECT_EQ(read.Sale, 0.0f);
    ASSERT_TRUE(FromJsonText(R"({"Sale":2})", read, "t"));
    EXPECT_EQ(read.Sale, 2.0f);
}

// Both members start with recognisable contents, which shows whether a null in the text clears
// them or leaves them alone.
struct Holder {
    std::string Name = "keep";
    Level Nested{true, "default"};
    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Nested", Nested);
    }
};

TEST(Serial, NullStringReadsAsEmptyAndNullRecordAsAbsent) {
    Holder holder;
    ASSERT_TRUE(FromJsonText(R"({"Name":null,"Nested":null})", holder, "t"));
    // The two nulls act differently: a string is emptied, while a nested record keeps what it
    // held, as if the member were not there.
    EXPECT_EQ(holder.Name, "");
    EXPECT_EQ(holder.Nested, (Level{true, "default"}));
}

struct BadInput {
    const char* Name;
    // A std::string because the deep nesting case is put together at run time; a const char* into
    // that temporary would dangle.
    std::string Text;
    LogLevel Level;
    const char* Expected;
};

class SerialBadInput : public testing::TestWithParam<BadInput> {};

// Each bad input gives exactly one clear line and leaves the record as constructed.
TEST_P(SerialBadInput, LogsOneLineAndKeepsDefaults) {
    const BadInput& input = GetParam();
    LogCapture capture;
    Stage read;
    const bool clean = FromJsonText(input.Text, read, "Worm/Data/Stages.json");
    // A warning alone still counts as a successful read, so the expected result follows from the
    // expected level.
    EXPECT_EQ(clean, input.Level == LogLevel::Warning);
    // Holds for the cases with broken syntax as well: nothing is applied to the record unless the
    // text parses.
    EXPECT_EQ(read, Stage{});
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Level, input.Level);
    // Position 0 means that the line starts with the source name, not just that it contains it.
    EXPECT_EQ(lines[0].Text.find("Worm/Data/Stages.json: "), 0u) << lines[0].Text;
    EXPECT_NE(lines[0].Text.find(input.Expected), std::string::npos) << lines[0].Text;
}

// The numeric cases sit just outside the limits where possible: 256 and -1 for an unsigned char,
// and 2147483648, one more than a 32-bit int can hold. 1e300 fits a double but not a float.
// UnknownField needs a name that no earlier read has used with Stage, because such a warning is
// given once per type and name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SerialBadInput,
    testing::Values(
        BadInput{"StringForInt", R"({"Number":"7"})", LogLevel::Error, "field 'Number' expects an integer"},
        BadInput{"FractionForInt", R"({"Number":7.5})", LogLevel::Error, "field 'Number' expects an integer"},
        BadInput{"ObjectForList", R"({"Levels":{}})", LogLevel::Error, "field 'Levels' expects an array"},
        BadInput{"NumberForMap", R"({"Currency":3})", LogLevel::Error, "field 'Currency' expects an object"},
        BadInput{"StringForFloat", R"({"Sale":"half"})", LogLevel::Error, "field 'Sale' expects a number"},
        BadInput{"OutOfRange", R"({"Rank":256})", LogLevel::Error, "field 'Rank' value 256 is out of range"},
        BadInput{"NegativeForUnsigned", R"({"Rank":-1})", LogLevel::Error, "field 'Rank' value -1 is out of range"},
        BadInput{"BeyondInt", R"({"Number":2147483648})", LogLevel::Error,
                 "field 'Number' value 2147483648 is out of range"},
        BadInput{"BeyondFloat", R"({"Sale":1e300})", LogLevel::Error, "field 'Sale' value 1e+300 is out of range"},
        BadInput{"UnknownField", R"({"SerialTestBogus":1})", LogLevel::Warning,
                 "field 'SerialTestBogus' is not a field of engine::(anonymous namespace)::Stage"},
        BadInput{"NotAnObject", R"([1,2])", LogLevel::Error, "expects an object"},
        BadInput{"NotJson", R"({"Number": 7,})", LogLevel::Error, "bad JSON at line 1"},
        BadInput{"DeepNesting", std::string(100000, '[') + std::string(100000, ']'), LogLevel::Error,
                 "nested deeper than 256 levels"}),
    CaseName());

TEST(Serial, ErrorsNameTheFullFieldPathAndKeepTheRestOfTheRecord) {
    LogCapture capture;
    Stage read;
    // Two faults at different depths in one text: the reader must go on after the first to find
    // the second.
    EXPECT_FALSE(FromJsonText(R"({"Number":4,"Levels":[{"Scene":"a"},{"IsCompleted":true,"Scene":5}],"Seen":[true,1]})",
                              read, "Worm/Data/Stages.json"));
    EXPECT_EQ(capture.Count(LogLevel::Error, "Worm/Data/Stages.json: field 'Levels[1].Scene' expects a string"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "field 'Seen[1]' expects true or false"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_EQ(read.Number, 4);
    // The level with the bad Scene stays in the list, with its IsCompleted read and its Scene at
    // the default. Seen likewise keeps a false in place of the number, so later elements would not
    // shift.
    EXPECT_EQ(read.Levels, (std::vector<Level>{{false, "a"}, {true, ""}}));
    EXPECT_EQ(read.Seen, (std::vector<bool>{true, false}));
}

TEST(Serial, UnknownFieldIsReportedOncePerTypeAndName) {
    LogCapture capture;
    // Each read meets three unknown members, six over the two reads, but there are two distinct
    // names within Level, hence two warnings. The path shown is that of the first place where the
    // name was met.
    const std::string text = R"({"Levels":[{"Scene":"a","SerialTestStray":1},{"SerialTestStray":2,"Other":3}]})";
    Stage read;
    EXPECT_TRUE(FromJsonText(text, read, "t"));
    EXPECT_TRUE(FromJsonText(text, read, "t"));
    EXPECT_EQ(capture.Count(LogLevel::Warning,
                            "field 'Levels[0].SerialTestStray' is not a field "
                            "of engine::(anonymous namespace)::Level"),
              1);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "'Levels[1].Other'"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    // The second read replaces the list; appending to it would leave four levels.
    EXPECT_EQ(read.Levels.size(), 2u);
}

}  // namespace
}  // namespace engine
