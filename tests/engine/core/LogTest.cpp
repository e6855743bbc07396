#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, CaptureSeesLinesAtOrAboveTheMinimumLevel) {
    LogCapture capture;
    Log::Debug("hidden");
    Log::Warning("[NonFatal] shown");
    Log::Error("[FATAL] shown");
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_EQ(capture.Count("shown"), 2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace engine
