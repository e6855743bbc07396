/*
 * Checks what the log captures in memory by level, and how its file rotates into one previous file
 * at a size limit.
 */
#include "engine/core/Log.h"

#include <fstream>
#include <gtest/gtest.h>

#include "engine/core/FileRotation.h"
#include "engine/platform/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace engine {

TEST(Log, CaptureSeesLinesAtOrAboveTheMinimumLevel) {
    LogCapture capture;
    Log::Debug("hidden");
    Log::Warning("[NonFatal] shown");
    Log::Error("[FATAL] shown");
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_EQ(capture.Count("shown"), 2);
    // The level comes from the function called; the bracketed words are plain text.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(Log, TheFileIsRotatedAtItsLimitKeepingOnePreviousFile) {
    TempFolder folder;
    const std::filesystem::path file = folder / "pelgrin.log";
    // The temporary stream closes at the end of this statement, so the file has its full size when
    // OpenFile looks at it.
    std::ofstream(file) << std::string(RotationLimit, 'o');  // a long run's log
    Log::SetConsole(false);
    Log::OpenFile(file);
    Log::Info("after the start");
    EXPECT_EQ(ReadFile(file), "info: after the start\n");
    EXPECT_EQ(std::filesystem::file_size(PreviousFileOf(file)), RotationLimit);

    // Lines fill the fresh file until it rotates in turn, replacing the file kept before.
    const std::string line(64 * 1024, 'x');
    // The previous file's size changing marks the second rotation; 200 lines of 64 KiB bound the
    // loop.
    for (int i = 0; i < 200 && std::filesystem::file_size(PreviousFileOf(file)) == RotationLimit; ++i) Log::Info(line);
    Log::Info("the newest line");
    Log::OpenFile({});
    Log::SetConsole(true);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"pelgrin.log", "pelgrin.log.1"}));
    EXPECT_EQ(ReadFile(PreviousFileOf(file))->substr(0, 22), "info: after the start\n");
    EXPECT_GE(std::filesystem::file_size(PreviousFileOf(file)), RotationLimit);
    // The text is 15 characters plus a newline, so it starts 16 bytes before the end.
    EXPECT_EQ(ReadFile(file)->find("the newest line"), ReadFile(file)->size() - 16);
}

}  // namespace engine
