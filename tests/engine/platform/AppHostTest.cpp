#include "engine/platform/AppHost.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "tests/support/KilledMidWrite.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(AppHostTest, StartUpRemovesWhatInterruptedWritesLeftAndSaysSo) {
    TempFolder folder;
    const std::string writer = std::to_string(EndedProcess());
    for (const std::string& name :
         std::vector<std::string>{"profile.wc", "profile.wc.tmp-" + writer + "-0", "prefs.json.bak-" + writer + "-1"})
        ASSERT_TRUE(WriteFileAtomically(folder / name, "{}", false));
    AppOptions options;
    options.Headless = true;
    options.Frames = 1;
    options.DataDir = folder.Path().string();
    LogCapture log;
    ASSERT_EQ(AppHost::Run(options, {}), 0);
    DataFolder::Set({});
    EXPECT_EQ(log.Count(LogLevel::Warning, "2 files of interrupted writes"), 1);
    for (const std::string& name : folder.Names()) EXPECT_EQ(name.find("-" + writer + "-"), std::string::npos) << name;
    EXPECT_TRUE(std::filesystem::exists(folder / "profile.wc"));
}

}  // namespace
}  // namespace engine
