/*
 * Runs the whole application host headless and checks what it leaves behind: a cleaned data folder
 * in one test, the pause and focus events seen by the game in the other. Each test prepares a
 * temporary folder and options, calls AppHost::Run, which returns when its frame or time limit is
 * reached, and then inspects files, log or static counters.
 */
#include "engine/app/AppHost.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "tests/support/KilledMidWrite.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(AppHostTest, StartUpRemovesWhatInterruptedWritesLeftAndSaysSo) {
    TempFolder folder;
    // Two of the three files carry this id between dashes in their names; the final loop looks for
    // that pattern, and the plain profile file must survive.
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
    // The data folder is set through a static call, so it is emptied here to keep a later test
    // from using the temporary folder.
    DataFolder::Set({});
    EXPECT_EQ(log.Count(LogLevel::Warning, "2 files of interrupted writes"), 1);
    for (const std::string& name : folder.Names()) EXPECT_EQ(name.find("-" + writer + "-"), std::string::npos) << name;
    EXPECT_TRUE(std::filesystem::exists(folder / "profile.wc"));
}

/// Notes the frames and the application's pause and focus as the game sees them.
struct AppWatcher : Behaviour {
    // Static because the world and its watcher are created inside Run; the test has no pointer to
    // them and reads the results afterwards. Both values must be reset before each run.
    inline static std::vector<std::string> Seen;
    inline static int Frames = 0;
    void Update() override { ++Frames; }
    void OnApplicationPause(bool paused) override { Seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Seen.push_back(focused ? "focus" : "blur"); }
};

TEST(AppHost, ScriptedAppSwitchesReachTheGameAndAPausedRunStillEndsOnTime) {
    TempFolder folder;
    std::ofstream(folder / "switch.jsonl") << R"({"frame": 3, "type": "focus", "focused": false}
{"frame": 3, "type": "pause", "paused": true}
{"frame": 5, "type": "pause", "paused": false}
{"frame": 5, "type": "focus", "focused": true}
)";
    AppOptions options;
    options.Headless = true;
    options.Seconds = 0.5;
    options.DataDir = (folder / "data").string();
    options.Input = (folder / "switch.jsonl").string();
    AppWatcher::Seen.clear();
    AppWatcher::Frames = 0;
    // The callback fills the world that Run creates, and the return value 0 means the run ended
    // normally.
    ASSERT_EQ(AppHost::Run(options,
                           [](World& world) {
                               world.Time().TimeScale = 0;  // a pausing window stays open for the whole run
                               GameObject::Create("watcher")->AddComponent<AppWatcher>();
                           }),
              0);
    // The list must match exactly, so events of the same frame arrive in the order of the script,
    // and no extra pause or focus call is made.
    EXPECT_EQ(AppWatcher::Seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // Neither the zero time scale nor the pause from frame 3 to 5 may change the length of the
    // run: 0.5 * 60 = 30 updates, give or take one for rounding.
    EXPECT_NEAR(AppWatcher::Frames, 30, 1);  // half a second of 1/60 s frames
}

}  // namespace
}  // namespace engine
