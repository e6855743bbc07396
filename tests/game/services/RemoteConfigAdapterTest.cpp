/*
 * Drives the remote configuration adapter against scripted answers and checks what reaches the
 * game settings, the log and the services journal. A test writes its answer with Remote before it
 * creates the adapter, because construction already starts the fetch, and then runs frames until a
 * delayed answer is due. Whether the settings are unlocked when the answer arrives decides if
 * values are copied; IsUpdated and the update event follow a delivered answer in either case.
 */
#include "game/services/RemoteConfigAdapter.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/ServicesJournal.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsAppManager.h"
#include "tests/support/GameEnvironment.h"

namespace {

using ValuesTypes = GameSettingsData::GameRemoteSettings::ValuesTypes;

class RemoteConfigAdapterTest : public ::testing::Test {
protected:
    RemoteConfigAdapterTest() { world.Time().FixedDeltaTime = 0.01f; }

    /// The remote configuration stand-in answers as `settings` says; the managers read it now.
    void Remote(const std::string& settings) {
        environment.WriteServices(R"({"remoteConfig": )" + settings + "}");
        Manager<ProviderManager>::Instance()->Touch();
        Manager<AnalyticsAppManager>::Instance()->Touch();
    }
    GameSettingsData::GameRemoteSettings& Settings() {
        return Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings();
    }
    void RunFor(double seconds) {
        // The 1e-6 absorbs rounding in the summed frame times: 0.2 seconds is ten frames of 0.02,
        // and a sum a hair under the end must not add an eleventh.
        const double end = world.Time().RealtimeSinceStartup + seconds;
        while (world.Time().RealtimeSinceStartup + 1e-6 < end) world.RunFrame(0.02f);
    }
    static int Journaled(const std::string& event) {
        int count = 0;
        // The && expression is evaluated before +=, so an entry adds 1 when both fields match and
        // 0 otherwise.
        for (const engine::Json& entry : engine::ServicesJournal::Entries())
            count += entry["service"] == "remoteConfig" && entry["event"] == event;
        return count;
    }

    // Declared before the world, so it is built first and destroyed last.
    engine::GameEnvironment environment;
    engine::World world;
};

TEST_F(RemoteConfigAdapterTest, CopiesIntegersByNameWhileUnlockedAndKeepsTheDefaultOfAnythingElse) {
    Remote(R"({"mode": "delivered", "delay": 0.1, "values": {"InterType": "2", "InterTime": " -45 ",
        "InterPeriod": "+7", "SkipTimer": "soon", "PushTimer": "", "InterStart": "99999999999", "Nowhere": "3"}})");
    // Read before the answer arrives, so the later checks compare with the settings' own defaults
    // and not with fixed numbers.
    const int skipTimer = Settings().GetValue(ValuesTypes::SkipTimer);
    const int pushTimer = Settings().GetValue(ValuesTypes::PushTimer);
    const int interStart = Settings().GetValue(ValuesTypes::InterStart);
    Settings().UnLock();
    // The capture must exist before the adapter, or the "Fetch config" line counted at the end
    // could be missed.
    engine::LogCapture log;
    RemoteConfigAdapter adapter;
    int updates = 0;
    adapter.OnUpdate.AddListener([&] { ++updates; });
    EXPECT_TRUE(adapter.IsFetched());
    EXPECT_FALSE(adapter.IsUpdated());
    RunFor(0.2);
    Settings().Lock();

    EXPECT_TRUE(adapter.IsUpdated());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Settings().GetValue(ValuesTypes::InterType), 2);
    EXPECT_EQ(Settings().GetValue(ValuesTypes::InterTime), -45);  // blanks and a sign are allowed
    EXPECT_EQ(Settings().GetValue(ValuesTypes::InterPeriod), 7);
    EXPECT_EQ(Settings().GetValue(ValuesTypes::SkipTimer), skipTimer);
    EXPECT_EQ(Settings().GetValue(ValuesTypes::PushTimer), pushTimer);
    EXPECT_EQ(Settings().GetValue(ValuesTypes::InterStart), interStart);  // beyond 32 bits
    for (const char* name : {"SkipTimer", "PushTimer", "InterStart"})
        EXPECT_EQ(log.Count(std::string("Remote value not exist ") + name), 1) << name;
    EXPECT_EQ(log.Count("Remote value not exist InterType"), 0);
    // The total covers all seven values sent, including the three that cannot be converted.
    EXPECT_TRUE(log.Contains("On get Remote Config, total params count = 7"));
    EXPECT_EQ(log.Count("Remove config updated."), 1);
    // Starting from 0 shows that a failed read writes -1 into the output instead of leaving it
    // alone.
    int value = 0;
    EXPECT_FALSE(adapter.GetValueFromRemote(ValuesTypes::SkipTimer, value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(adapter.GetValueFromRemote(ValuesTypes::InterType, value));
    EXPECT_EQ(value, 2);

    // The one fetch of the run: asking again starts none.
    adapter.CheckUpdate();
    adapter.GetConfig();
    // Longer than the 0.1-second delay, so a second fetch would have had time to answer and raise
    // `updates` to 2.
    RunFor(0.2);
    EXPECT_EQ(Journaled("fetch"), 1);
    EXPECT_EQ(log.Count("Fetch config"), 1);
    EXPECT_EQ(updates, 1);
}

TEST_F(RemoteConfigAdapterTest, ValuesAfterTheLockAreDroppedButTheUpdateIsStillRaised) {
    Remote(R"({"mode": "delivered", "delay": 0.1, "values": {"InterType": "2"}})");
    const int interType = Settings().GetValue(ValuesTypes::InterType);
    RemoteConfigAdapter adapter;
    int updates = 0;
    adapter.OnUpdate.AddListener([&] { ++updates; });
    // UnLock was not called, so the answer meets locked settings after 0.1 seconds.
    RunFor(0.2);
    EXPECT_EQ(Settings().GetValue(ValuesTypes::InterType), interType);
    EXPECT_TRUE(adapter.IsUpdated());
    EXPECT_EQ(updates, 1);
}

TEST_F(RemoteConfigAdapterTest, AFailedFetchStillCopiesAndKeepsEveryDefault) {
    Remote(R"({"mode": "failed", "delay": 0.1, "values": {"InterType": "2"}})");
    const int interType = Settings().GetValue(ValuesTypes::InterType);
    Settings().UnLock();
    engine::LogCapture log;
    RemoteConfigAdapter adapter;
    RunFor(0.2);
    Settings().Lock();
    EXPECT_TRUE(adapter.IsUpdated());
    EXPECT_EQ(Settings().GetValue(ValuesTypes::InterType), interType);
    // With the name left off, the text matches the line of whichever setting was missed; the count
    // equals one line per setting, InterType included, although the answer listed it.
    EXPECT_EQ(log.Count("Remote value not exist "), static_cast<int>(Settings().Values.size()));
}

TEST_F(RemoteConfigAdapterTest, AnAdapterGoneBeforeTheAnswerIsNotCalled) {
    Remote(R"({"mode": "delivered", "delay": 0.1, "values": {"InterType": "2"}})");
    engine::LogCapture log;
    auto adapter = std::make_unique<RemoteConfigAdapter>();
    adapter.reset();
    RunFor(0.2);
    // The service did answer, so the missing log line below means the adapter was not reached, not
    // that nothing came.
    EXPECT_EQ(Journaled("delivered"), 1);
    EXPECT_FALSE(log.Contains("On get Remote Config"));
}

TEST_F(RemoteConfigAdapterTest, WithoutAnAnswerCheckUpdateStartsNoSecondFetch) {
    Remote(R"({"mode": "never"})");
    RemoteConfigAdapter adapter;
    RunFor(0.5);
    adapter.CheckUpdate();
    EXPECT_FALSE(adapter.IsUpdated());
    EXPECT_EQ(Journaled("fetch"), 1);
}

}  // namespace
