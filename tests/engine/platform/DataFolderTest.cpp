/*
 * Checks where the program keeps its data and which file names it accepts there. A folder set
 * explicitly is used as it is; otherwise the path comes from the environment, and asking for it
 * creates the directory. File names are then joined to that folder, or refused with nullopt and a
 * logged error if they could point elsewhere.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class DataFolderTest : public ::testing::Test {
protected:
    // The folder is static state, and an empty path clears it. The test of the environment
    // defaults relies on no folder being set.
    void TearDown() override { DataFolder::Set({}); }

    TempFolder folder;
};

TEST_F(DataFolderTest, TheSetFolderIsCreatedOnFirstUse) {
    DataFolder::Set(folder / "data");
    EXPECT_EQ(DataFolder::Path(), folder / "data");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
}

TEST_F(DataFolderTest, DefaultsToXdgDataHomeThenHome) {
    ScopedEnvironment environment;
    environment.Set("HOME", (folder / "home").string());
    environment.Set("XDG_DATA_HOME", (folder / "xdg").string());
    EXPECT_EQ(DataFolder::Path(), folder / "xdg" / "pelgrin");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "xdg" / "pelgrin"));

    // A relative XDG path is invalid and ignored.
    environment.Set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(DataFolder::Path(), folder / "home" / ".local" / "share" / "pelgrin");
    // An unset variable falls back to HOME just as a relative one does.
    environment.Set("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(DataFolder::Path(), folder / "home" / ".local" / "share" / "pelgrin");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "home" / ".local" / "share" / "pelgrin"));
}

TEST_F(DataFolderTest, FileForGivesPlainNamesInsideTheFolder) {
    DataFolder::Set(folder.Path());
    for (const char* name : {"prefs.json", "profile.wc", ".hidden", "prefs.json.bad-1700000000"})
        EXPECT_EQ(DataFolder::FileFor(name), folder / name) << name;
}

TEST_F(DataFolderTest, FileForRefusesNamesThatCouldLeaveTheFolder) {
    DataFolder::Set(folder.Path());
    // The explicit length 15 keeps the embedded zero byte and the ".txt" after it (10 + 1 + 4);
    // without it the string would end at "profile.wc" and be accepted.
    const std::string refused[] = {
        "",
        ".",
        "..",
        "../profile.wc",
        "saves/profile.wc",
        "/etc/passwd",
        "..\\profile.wc",
        "a\\b",
        "a..b",
        std::string("profile.wc\0.txt", 15),
        std::string(1, '\0'),
    };
    for (const std::string& name : refused) {
        // A fresh capture for each name makes the count of 1 apply to that name alone.
        LogCapture capture;
        EXPECT_EQ(DataFolder::FileFor(name), std::nullopt) << name;
        EXPECT_EQ(capture.Count(LogLevel::Error, "refused file name"), 1) << name;
    }
}

}  // namespace
}  // namespace engine
