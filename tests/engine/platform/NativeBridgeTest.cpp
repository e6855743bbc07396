#include "engine/platform/NativeBridge.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The device's method takes one signed 64-bit duration: nothing may narrow it on the way.
TEST(NativeBridge, VibrateHandsTheWholeDurationToTheDevice) {
    Log::SetMinimumLevel(LogLevel::Debug);
    LogCapture capture;
    NativeBridge::Vibrate(40);
    NativeBridge::Vibrate(std::int64_t{5'000'000'000});
    Log::SetMinimumLevel(LogLevel::Info);
    EXPECT_EQ(capture.Count(LogLevel::Debug, "vibrate 40 ms"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Debug, "vibrate 5000000000 ms"), 1);
}

}  // namespace
}  // namespace engine
