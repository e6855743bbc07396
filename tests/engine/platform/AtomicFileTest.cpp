/*
 * Exercises crash-safe file writing against a real temporary folder, checking file contents,
 * folder listings and logged lines after each write. A write goes through a temporary file, links
 * the old version in as .bak and then renames the new one over the target. The tests stop that
 * sequence at a chosen step, either by a reported failure or by a kill, and check that the target
 * and its backup are still whole documents. The last part covers the cleanup that removes
 * leftovers of ended processes, and how reads report their failures.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "tests/support/CaseName.h"
#include "tests/support/KilledMidWrite.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

class AtomicFileTest : public ::testing::Test {
protected:
    // The failure step and the probe are set through free functions and outlive the fixture
    // object, so a test that left one set would break writes in the tests after it.
    void TearDown() override {
        FailAtomicWritesAt(AtomicWriteStep::None);
        ProbeAtomicWrites(nullptr);
    }

    TempFolder folder;
    // Must stay below folder: members are initialised in declaration order and this path is built
    // from it.
    std::filesystem::path target = folder / "profile.wc";
};

TEST_F(AtomicFileTest, WritesANewFileWithoutBackupOrLeftovers) {
    ASSERT_TRUE(WriteFileAtomically(target, "{\"level\":3}"));
    EXPECT_EQ(ReadFile(target), "{\"level\":3}");
    EXPECT_EQ(folder.Names(), Names{"profile.wc"});

    // Empty content is a valid document: the file must exist and read back as an empty string, not
    // as nullopt.
    ASSERT_TRUE(WriteFileAtomically(folder / "empty", ""));
    EXPECT_EQ(ReadFile(folder / "empty"), "");
}

TEST_F(AtomicFileTest, ReplacingKeepsThePreviousContentAsBackup) {
    ASSERT_TRUE(WriteFileAtomically(target, "one"));
    ASSERT_TRUE(WriteFileAtomically(target, "two"));
    EXPECT_EQ(ReadFile(target), "two");
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), "one");

    // The backup is one version deep. After "one", "two", "three" it holds "two", and "one" is
    // gone.
    ASSERT_TRUE(WriteFileAtomically(target, "three"));
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), "two");
    EXPECT_EQ(folder.Names(), (Names{"profile.wc", "profile.wc.bak"}));

    // Without a backup the existing .bak is left alone rather than deleted, so it still holds
    // "two" although the version just replaced was "three".
    ASSERT_TRUE(WriteFileAtomically(target, "four", /*keepBackup=*/false));
    EXPECT_EQ(ReadFile(target), "four");
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), "two");
}

struct FailureCase {
    const char* Name;
    AtomicWriteStep Step;
    const char* Backup;  // what .bak holds afterwards
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.Name; }

class AtomicFileFailureTest : public AtomicFileTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AtomicFileFailureTest, LeavesTheOldFileAndNoTemporary) {
    // Two writes are needed so that both files exist beforehand, with "second" in the target and
    // "first" in .bak.
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    ASSERT_TRUE(WriteFileAtomically(target, "second"));
    LogCapture capture;

    FailAtomicWritesAt(GetParam().Step);
    EXPECT_FALSE(WriteFileAtomically(target, "a new document that must not land"));

    EXPECT_EQ(ReadFile(target), "second");
    // The target is the same for each step, but the backup depends on how far the write got before
    // it failed.
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), GetParam().Backup);
    EXPECT_EQ(folder.Names(), (Names{"profile.wc", "profile.wc.bak"}));
    EXPECT_EQ(capture.Count(LogLevel::Error, "profile.wc is unchanged"), 1);

    // The failure setting holds until it is cleared. The write after it shows that a failed
    // attempt leaves nothing that blocks the next one.
    FailAtomicWritesAt(AtomicWriteStep::None);
    EXPECT_TRUE(WriteFileAtomically(target, "later"));
    EXPECT_EQ(ReadFile(target), "later");
}

// The backup is swapped in just before the target is replaced. A failure up to Backup therefore
// leaves "first" in .bak, while a failure at Replace comes after the swap and leaves "second" in
// both files.
INSTANTIATE_TEST_SUITE_P(EveryStep, AtomicFileFailureTest,
                         ::testing::Values(FailureCase{"Write", AtomicWriteStep::Write, "first"},
                                           FailureCase{"Sync", AtomicWriteStep::Sync, "first"},
                                           FailureCase{"Backup", AtomicWriteStep::Backup, "first"},
                                           FailureCase{"Replace", AtomicWriteStep::Replace, "second"}),
                         CaseName());

// Gives 0 when the file cannot be examined, so a missing backup fails the comparison with a real
// inode number.
ino_t InodeOf(const std::filesystem::path& file) {
    struct stat facts {};
    return ::stat(file.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

TEST_F(AtomicFileTest, TheBackupIsThePreviousVersionItselfNeverACopy) {
    ASSERT_TRUE(WriteFileAtomically(target, "one"));
    const ino_t one = InodeOf(target);
    ASSERT_TRUE(WriteFileAtomically(target, "two"));
    // The same inode means .bak is another name for the old file, so no bytes were copied that a
    // crash could cut short.
    EXPECT_EQ(InodeOf(folder / "profile.wc.bak"), one);
    // The old inode is still held by .bak and cannot be reused, so a different number proves that
    // the target is a new file and was not rewritten in place.
    EXPECT_NE(InodeOf(target), one);
}

TEST_F(AtomicFileTest, ABackupThatIsTheFileItselfLeavesNoStagedLinkBehind) {
    // What a kill between the two renames of a write leaves: both names on one file.
    ASSERT_TRUE(WriteFileAtomically(target, "one"));
    ASSERT_EQ(::link(target.c_str(), (folder / "profile.wc.bak").c_str()), 0);
    // POSIX rename does nothing when both names already refer to the same file. Renaming a staged
    // link of the target over this .bak would succeed yet leave the staged name in the folder,
    // which the listing below would show.
    ASSERT_TRUE(WriteFileAtomically(target, "two"));
    EXPECT_EQ(ReadFile(target), "two");
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), "one");
    EXPECT_EQ(folder.Names(), (Names{"profile.wc", "profile.wc.bak"}));
}

TEST_F(AtomicFileTest, WithoutHardLinksTheWriteGoesOnAndTheBackupStaysWhole) {
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    ASSERT_TRUE(WriteFileAtomically(target, "second"));
    LogCapture capture;
    // A failed link is tolerated, unlike the steps in the failure cases above: the write returns
    // true and logs no error.
    FailAtomicWritesAt(AtomicWriteStep::Link);
    EXPECT_TRUE(WriteFileAtomically(target, "third"));
    EXPECT_TRUE(WriteFileAtomically(target, "fourth"));
    EXPECT_EQ(ReadFile(target), "fourth");
    // Neither write could stage a link, so .bak keeps "first" even though "second" and "third"
    // have been replaced since. An older whole backup is preferred to none.
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), "first");
    EXPECT_EQ(folder.Names(), (Names{"profile.wc", "profile.wc.bak"}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

struct KillCase {
    const char* Name;
    AtomicWriteStep After;
    const char* Target;  // what the target holds after the kill
    const char* Backup;  // and its .bak
    int Strays;          // files the kill left behind
};

void PrintTo(const KillCase& kill, std::ostream* out) { *out << kill.Name; }

class AtomicFileKillTest : public AtomicFileTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(AtomicFileKillTest, LeavesWholeDocumentsAndStraysTheNextStartRemoves) {
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    ASSERT_TRUE(WriteFileAtomically(target, "second"));
    ASSERT_TRUE(KilledMidWrite(GetParam().After, [&] { WriteFileAtomically(target, "third"); }));

    EXPECT_EQ(ReadFile(target), GetParam().Target);
    EXPECT_EQ(ReadFile(folder / "profile.wc.bak"), GetParam().Backup);
    // The 2 stands for the target and its .bak, which are present after each kill; the rest are
    // strays.
    EXPECT_EQ(folder.Names().size(), 2u + GetParam().Strays);
    LogCapture capture;
    EXPECT_EQ(RemoveInterruptedWrites(folder.Path()), GetParam().Strays);
    EXPECT_EQ(folder.Names(), (Names{"profile.wc", "profile.wc.bak"}));
    // One warning covers the whole cleanup however many files it removed, and a cleanup that finds
    // nothing stays silent.
    EXPECT_EQ(capture.Count(LogLevel::Warning, "interrupted writes"), GetParam().Strays > 0 ? 1 : 0);
}

// The strays follow the sequence. After Write and Sync there is the temporary file; Link adds the
// staged link, making 2; Backup renames that link to .bak, leaving 1; Replace renames the
// temporary file to the target, leaving 0.
INSTANTIATE_TEST_SUITE_P(AfterEveryStep, AtomicFileKillTest,
                         ::testing::Values(KillCase{"Write", AtomicWriteStep::Write, "second", "first", 1},
                                           KillCase{"Sync", AtomicWriteStep::Sync, "second", "first", 1},
                                           KillCase{"Link", AtomicWriteStep::Link, "second", "first", 2},
                                           KillCase{"Backup", AtomicWriteStep::Backup, "second", "second", 1},
                                           KillCase{"Replace", AtomicWriteStep::Replace, "third", "second", 0}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(AtomicFileTest, OnlyStraysOfWritersNoLongerRunningAreRemoved) {
    // A stray's name carries the process number of its writer, so the test needs a number that
    // belongs to no running process.
    const pid_t gone = EndedProcess();
    ASSERT_GT(gone, 0);
    const std::string dead = std::to_string(gone), own = std::to_string(::getpid());
    const Names strays{"prefs.json.bak-" + dead + "-4", "prefs.json.tmp-" + dead + "-3",
                       "profile.wc.tmp-" + dead + "-0"};
    // Near misses that must stay: a process part that is no number, a plain file, a set-aside .bad
    // file, a file of this still running process, a name without the second number, and one with
    // nothing before "tmp-".
    const Names kept{"notes.tmp-x-1", "prefs.json",        "profile.wc.bad-1700000000", "profile.wc.tmp-" + own + "-9",
                     "short.tmp-12",  "tmp-" + dead + "-1"};
    for (const auto& name : strays) ASSERT_TRUE(WriteFileAtomically(folder / name, "x", false));
    for (const auto& name : kept) ASSERT_TRUE(WriteFileAtomically(folder / name, "x", false));
    // A directory stays even when its name matches the pattern of a stray exactly.
    std::filesystem::create_directory(folder / ("saves.tmp-" + dead + "-2"));

    LogCapture capture;
    EXPECT_EQ(RemoveInterruptedWrites(folder.Path()), 3);
    Names left = kept;
    left.push_back("saves.tmp-" + dead + "-2");
    // The directory was appended last but belongs before "short.tmp-12", and the listing is
    // compared in sorted order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(folder.Names(), left);
    ASSERT_EQ(capture.Count(LogLevel::Warning), 1);
    for (const auto& name : strays) EXPECT_TRUE(capture.Contains(name)) << name;
    // A second pass finds nothing to remove and must not repeat the warning, so the count stays at
    // 1.
    EXPECT_EQ(RemoveInterruptedWrites(folder.Path()), 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(AtomicFileTest, FailsCleanlyWhenTheFolderIsMissing) {
    LogCapture capture;
    EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "file", "x"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(AtomicFileTest, ReadingAMissingFileIsSilentAndAnUnreadableOneIsLogged) {
    LogCapture capture;
    EXPECT_EQ(ReadFile(folder / "never-written"), std::nullopt);
    EXPECT_TRUE(capture.Lines().empty());

    // A folder exists but cannot be read as a file. The result is nullopt as for a missing file,
    // so only the log tells the two apart.
    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
    EXPECT_EQ(capture.Count(LogLevel::Error, "cannot read"), 1);
}

}  // namespace
}  // namespace engine
