/*
 * Checks how the settings asset sets the frame rate, reads event keys from a JSON file and
 * validates its remote settings on load. Each test mounts JSON text under an asset path, then
 * either calls Init on a settings object or loads the asset, and looks at the results and the
 * captured log.
 */
#include "game/profile/data/GameSettingsData.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/DataAsset.h"

namespace {

class GameSettingsDataTest : public ::testing::Test {
protected:
    // Mounts are reached through static calls and outlive the fixture, so they are cleared to keep
    // one test's text out of the next.
    void TearDown() override { engine::Assets::ClearMounts(); }

    engine::World world;
};

TEST_F(GameSettingsDataTest, InitSetsSixtyFramesAndReadsTheEventsFile) {
    engine::Assets::Mount("Test/Events",
                          R"([{"eventName":"level_5","token":"ab12"},{"eventName":"purchase","token":"zz"}])");
    GameSettingsData settings;
    settings.SetEventsFile("Test/Events");
    // Starting from 30 proves that Init sets the 60 itself.
    engine::Time::SetTargetFrameRate(30);
    settings.Init();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(settings.GetEventKey("level_5"), "ab12");
    EXPECT_EQ(settings.GetEventKey("purchase"), "zz");
    EXPECT_EQ(settings.GetEventKey("unknown"), "");
}

TEST_F(GameSettingsDataTest, UnreadableEventsFileLogsAndCountsAsEmpty) {
    // Three kinds of bad input: text cut off in the middle, an object where an array is needed,
    // and a number as event name. Each gives one error and no keys.
    const char* bad[] = {R"([{"eventName":"a","token":)", R"({"eventName":"a"})", R"([{"eventName":1,"token":"x"}])"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        engine::Assets::Mount("Test/Events", text);
        GameSettingsData settings;
        settings.SetEventsFile("Test/Events");
        engine::LogCapture log;
        EXPECT_NO_THROW(settings.Init());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "events file"), 1);
        EXPECT_EQ(settings.GetEventKey("a"), "");
    }
}

TEST_F(GameSettingsDataTest, LoadedAssetChecksItsRemoteSettings) {
    struct Case {
        const char* json;
        bool reportsError;
    } cases[] = {
        {R"({"_removeSettings":{"Values":[{"Type":5,"Value":1},{"Type":6,"Value":0}]}})", false},
        {R"({"_removeSettings":{"Values":[{"Type":8,"Value":1},{"Type":8,"Value":2}]}})", true},
        {R"({"_showRoadMap":false})", true},
    };
    // Distinct types 5 and 6 pass, a repeated 8 is reported, and so is an asset without any
    // _removeSettings.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A separate path for each case keeps it from loading another case's text.
        const std::string path = "Test/Settings" + std::to_string(index++);
        engine::Assets::Mount(path, c.json);
        engine::LogCapture log;
        const auto settings = LoadDataAsset<GameSettingsData>(path);
        ASSERT_TRUE(settings);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, " Error on Remove Settings"), c.reportsError ? 1 : 0);
        if (c.reportsError) {
            EXPECT_TRUE(log.Contains(settings->Name() + " (GameSettingsData) Error on Remove Settings"));
        }
    }
}

}  // namespace
