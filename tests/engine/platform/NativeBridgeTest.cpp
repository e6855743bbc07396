#include "engine/platform/NativeBridge.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NativeBridge, VibrateLogsTheRequestedDurationAtDebugLevel) {
    Log::SetMinimumLevel(LogLevel::Debug);
    LogCapture capture;
    NativeBridge::Vibrate(40);
    Log::SetMinimumLevel(LogLevel::Info);
    EXPECT_EQ(capture.Count(LogLevel::Debug, "vibrate 40 ms"), 1);
}

}  // namespace
}  // namespace engine
