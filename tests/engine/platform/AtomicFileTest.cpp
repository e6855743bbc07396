#include "engine/platform/AtomicFile.h"

#include "engine/core/Log.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Names = std::vector<std::string>;

class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override { FailAtomicWritesAt(AtomicWriteStep::None); }

    TempFolder folder;
    std::filesystem::path target = folder / "profile.wc";
};

TEST_F(AtomicFileTest, WritesANewFileWithoutBackupOrLeftovers) {
    ASSERT_TRUE(WriteFileAtomically(target, "{\"level\":3}"));
    EXPECT_EQ(ReadFile(target), "{\"level\":3}");
    EXPECT_EQ(folder.Names(), Names{"profile.wc"});

    ASSERT_TRUE(WriteFileAtomically(folder / "empty", ""));
    EXPECT_EQ(ReadFile(folder / "empty"), "");
}

TEST_F(AtomicFileTest, ReplacingKeepsThePreviousContentAsBackup) {
    ASSERT_TRUE(WriteFileAtomically(target, "one"));
    ASSERT_TRUE(WriteFileAtomically(target, "two"));
    EXPECT_EQ(ReadFile(target), "two");
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), "one");

    ASSERT_TRUE(WriteFileAtomically(target, "three"));
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), "two");
    EXPECT_EQ(folder.Names(), (Names{"profile.wc", "profile.wc.bak"}));

    ASSERT_TRUE(WriteFileAtomically(target, "four", /*keepBackup=*/false));
    EXPECT_EQ(ReadFile(target), "four");
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), "two");
}

struct FailureCase {
    const char* Name;
    AtomicWriteStep Step;
    const char* Backup;  // what .bak holds afterwards
};

class AtomicFileFailureTest : public AtomicFileTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AtomicFileFailureTest, LeavesTheOldFileAndNoTemporary) {
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    ASSERT_TRUE(WriteFileAtomically(target, "second"));
    LogCapture capture;

    FailAtomicWritesAt(GetParam().Step);
    EXPECT_FALSE(WriteFileAtomically(target, "a new document that must not land"));

    EXPECT_EQ(ReadFile(target), "second");
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), GetParam().Backup);
    EXPECT_EQ(folder.Names(), (Names{"profile.wc", "profile.wc.bak"}));
    EXPECT_EQ(capture.Count(LogLevel::Error, "profile.wc is unchanged"), 1);

    FailAtomicWritesAt(AtomicWriteStep::None);
    EXPECT_TRUE(WriteFileAtomically(target, "later"));
    EXPECT_EQ(ReadFile(target), "later");
}

INSTANTIATE_TEST_SUITE_P(EveryStep, AtomicFileFailureTest,
                         ::testing::Values(FailureCase{"Write", AtomicWriteStep::Write, "first"},
                                           FailureCase{"Sync", AtomicWriteStep::Sync, "first"},
                                           FailureCase{"Backup", AtomicWriteStep::Backup, "first"},
                                           FailureCase{"Replace", AtomicWriteStep::Replace, "second"}),
                         CaseName());

TEST_F(AtomicFileTest, FailsCleanlyWhenTheFolderIsMissing) {
    LogCapture capture;
    EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "file", "x"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(AtomicFileTest, ReadingAMissingFileIsSilentAndAnUnreadableOneIsLogged) {
    LogCapture capture;
    EXPECT_EQ(ReadFile(folder / "never-written"), std::nullopt);
    EXPECT_TRUE(capture.Lines().empty());

    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
    EXPECT_EQ(capture.Count(LogLevel::Error, "cannot read"), 1);
}

}  // namespace
}  // namespace engine
