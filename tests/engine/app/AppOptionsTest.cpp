/*
 * Tests the two stages of the command line options. Parse turns arguments into options and refuses
 * what is badly written; Check then looks at the file system and the scene list to tell whether
 * the values can be used. Both report through an error string, of which the tests match only the
 * part that matters. The Check cases form a table whose entries each change default options and
 * name the expected message.
 */
#include "engine/app/AppOptions.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/Scenes.h"
#include "engine/input/InputScript.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(AppOptionsTest, ReadsTheWindowSizeAndScreenshot) {
    std::string error;
    auto options = AppOptions::Parse({"--size", "360x640", "--screenshot", "shot.png"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->Width, 360);
    EXPECT_EQ(options->Height, 640);
    EXPECT_EQ(options->Screenshot, "shot.png");
    auto defaults = AppOptions::Parse({}, error);
    EXPECT_EQ(defaults->Width, 540);
    EXPECT_EQ(defaults->Height, 960);
}

TEST(AppOptionsTest, RefusesASizeThatIsNoSize) {
    // Besides malformed text, two well-formed sizes are refused for their range: 10x10 is too
    // small and 99999x100 too large.
    for (const char* bad : {"540", "x960", "540x", "-5x10", "10x10", "540x960x2", "99999x100", "axb"}) {
        SCOPED_TRACE(bad);
        std::string error;
        // The message has to name the option at fault, not just say that a number is bad.
        EXPECT_FALSE(AppOptions::Parse({"--size", bad}, error));
        EXPECT_NE(error.find("--size"), std::string::npos);
    }
}

TEST(AppOptionsTest, ReadsAValueJoinedByAnEqualsSign) {
    std::string error;
    // Only the first equals sign separates name from value, so "--data-dir=a=b" gives "a=b".
    // Joined and separate values may be mixed in one call.
    auto options = AppOptions::Parse({"--frames=12", "--scene=Test", "--seconds", "2.5", "--data-dir=a=b"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->Frames, 12);
    EXPECT_EQ(options->Scene, "Test");
    EXPECT_EQ(options->Seconds, 2.5);
    EXPECT_EQ(options->DataDir, "a=b");
}

TEST(AppOptionsTest, RefusesEmptyValuesAndNumbersThatAreNotPlainDecimals) {
    struct Case {
        std::vector<std::string> Args;
        const char* Error;
    };
    // "inf", "nan" and "0x10" are forms the C library's strtod accepts, so the parser has to be
    // stricter than that. An unknown argument is quoted whole, with its value.
    const Case cases[] = {
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
        {{"--data-dir="}, "--data-dir needs a value, not an empty one"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--input", ""}, "--input needs a value"},
        {{"--screenshot="}, "--screenshot needs a value"},
        {{"--seconds", "inf"}, "--seconds expects"},
        {{"--seconds", "nan"}, "--seconds expects"},
        {{"--seconds", "0x10"}, "--seconds expects"},
        {{"--seconds", "-1"}, "--seconds expects"},
        {{"--frames", "0x10"}, "--frames expects"},
        {{"--frames=1e3"}, "--frames expects"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames"}, "--frames needs a value"},
        {{"--fly=high"}, "unknown argument '--fly=high'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args[0]);
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(c.Args, error));
        EXPECT_NE(error.find(c.Error), std::string::npos) << error;
    }
}

struct CheckCase {
    const char* Name;
    std::function<void(AppOptions&, const TempFolder&)> Set;
    const char* Error;  // a part of the message; empty when the options can be used
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const CheckCase& check, std::ostream* out) { *out << check.Name; }

class AppOptionsCheckTest : public ::testing::TestWithParam<CheckCase> {
protected:
    // The folder member is already built here. Each case starts with a regular file and an empty
    // folder to point at, and with a freshly loaded scene list.
    AppOptionsCheckTest() {
        std::ofstream(folder / "file") << "x";
        std::filesystem::create_directory(folder / "folder");
        Scenes::ReloadList();
    }
    TempFolder folder;
};

TEST_P(AppOptionsCheckTest, TellsWhatCannotBeUsed) {
    AppOptions options;
    GetParam().Set(options, folder);
    std::string error;
    // Check returns true exactly when no message is expected. For such a case the search below
    // succeeds trivially, because an empty string is found in any text.
    EXPECT_EQ(options.Check(error), std::string(GetParam().Error).empty()) << error;
    EXPECT_NE(error.find(GetParam().Error), std::string::npos) << error;
}

std::string In(const TempFolder& folder, const char* name) { return (folder / name).string(); }

// The table is built before a fixture exists, so each case holds a function that receives the
// temporary folder later and makes its paths then. The last argument uses Name as the test's
// suffix, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, AppOptionsCheckTest,
    ::testing::Values(
        CheckCase{"Defaults", [](AppOptions&, const TempFolder&) {}, ""},
        CheckCase{"AllUsable",
                  [](AppOptions& o, const TempFolder& f) {
                      // Neither "new" nor "data" exists yet: a data folder that can still be made
                      // is accepted.
                      o.DataDir = In(f, "new/data");
                      o.Scene = "Test";
                      o.Input = In(f, "file");
                      o.Screenshot = In(f, "folder/shot.png");
                  },
                  ""},
        CheckCase{"DataDirIsAFile", [](AppOptions& o, const TempFolder& f) { o.DataDir = In(f, "file"); },
                  "is not a folder"},
        CheckCase{"DataDirCannotBeMade", [](AppOptions& o, const TempFolder& f) { o.DataDir = In(f, "file/data"); },
                  "cannot be made"},
        CheckCase{"SceneNotInTheList", [](AppOptions& o, const TempFolder&) { o.Scene = "Nowhere"; },
                  "--scene 'Nowhere' is not in the scene list (Initialize"},
        CheckCase{"InputIsAFolder", [](AppOptions& o, const TempFolder& f) { o.Input = In(f, "folder"); },
                  "is a folder, not a script"},
        CheckCase{"InputIsADevice", [](AppOptions& o, const TempFolder&) { o.Input = "/dev/zero"; },
                  "is not a regular file"},
        CheckCase{"InputIsAPipe",
                  [](AppOptions& o, const TempFolder& f) {
                      ::mkfifo(In(f, "pipe").c_str(), 0600);
                      // Opening a pipe for reading normally waits for a writer, so the kind of
                      // file has to be checked before it is opened.
                      o.Input = In(f, "pipe");
                  },
                  "is not a regular file"},
        CheckCase{"InputIsTooLarge",
                  [](AppOptions& o, const TempFolder& f) {
                      std::ofstream(In(f, "huge.jsonl")) << "{}";
                      // One byte over the limit. Resizing grows the two-byte file without writing
                      // all its content; the temporary stream above is already closed by then.
                      std::filesystem::resize_file(In(f, "huge.jsonl"), InputScript::MaxFileBytes + 1);
                      o.Input = In(f, "huge.jsonl");
                  },
                  "is larger than 16 MiB"},
        CheckCase{"InputIsMissing", [](AppOptions& o, const TempFolder& f) { o.Input = In(f, "missing.jsonl"); },
                  "does not exist"},
        CheckCase{"ScreenshotIntoAMissingFolder",
                  [](AppOptions& o, const TempFolder& f) { o.Screenshot = In(f, "missing/shot.png"); },
                  "missing' does not exist"},
        CheckCase{"ScreenshotIsAFolder", [](AppOptions& o, const TempFolder& f) { o.Screenshot = In(f, "folder"); },
                  "is a folder"}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(AppOptionsCheck, ADataDirThatCannotBeWrittenIsRefused) {
    // Root passes the permission checks this test relies on, so the refusal could not be seen.
    if (::geteuid() == 0) GTEST_SKIP() << "every folder can be written as root";
    TempFolder folder;
    // Mode 0500 lets the owner list and enter the folder but not write in it. The checks do not
    // stop the test on failure, so the last line still gives write permission back.
    std::filesystem::create_directory(folder / "locked");
    ::chmod((folder / "locked").c_str(), 0500);
    AppOptions options;
    options.DataDir = (folder / "locked").string();
    std::string error;
    EXPECT_FALSE(options.Check(error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    ::chmod((folder / "locked").c_str(), 0700);
}

}  // namespace
}  // namespace engine
