#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>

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
    for (const char* bad : {"540", "x960", "540x", "-5x10", "10x10", "540x960x2", "99999x100", "axb"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(AppOptions::Parse({"--size", bad}, error));
        EXPECT_NE(error.find("--size"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
