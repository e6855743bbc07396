/*
 * Checks the remote configuration service, which plays out a fetch as the settings file describes:
 * delivered, failed or never answered. The test starts a fetch, runs world frames until just
 * before and just after the delay, and compares status, number of values and journal entries.
 * Further tests cover values read as text, the defaults used when the settings cannot be parsed,
 * and the line format of the services journal on disk.
 */
#include "engine/services/RemoteConfigService.h"

#include <gtest/gtest.h>
#include <optional>

#include "engine/core/World.h"
#include "engine/services/ServicesJournal.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameEnvironment.h"

namespace engine {
namespace {

struct Outcome {
    const char* Name;
    const char* Settings;
    // Empty means that the callback is never called, which is different from a failure.
    std::optional<RemoteConfigService::FetchStatus> Status;
    int Values;
    const char* LastEvent;
};

class RemoteConfigServiceTest : public ::testing::TestWithParam<Outcome> {};

TEST_P(RemoteConfigServiceTest, AnswersAfterItsDelayOfRealTimeAsConfigured) {
    GameEnvironment environment;
    environment.WriteServices(GetParam().Settings);
    World world;
    auto service = RemoteConfigService::Create();
    std::optional<RemoteConfigService::FetchStatus> status;
    service->FetchAndActivate([&](RemoteConfigService::FetchStatus s) { status = s; });
    world.Time().TimeScale = 0;  // real time, not game time
    // 29 frames of 0.01 make 0.29 seconds, just under the delay of 0.3. The three that follow
    // reach 0.32, which leaves room for rounding in the float sums.
    for (int frame = 0; frame < 29; ++frame) world.RunFrame(0.01f);
    EXPECT_FALSE(status.has_value());
    for (int frame = 0; frame < 3; ++frame) world.RunFrame(0.01f);
    EXPECT_EQ(status, GetParam().Status);
    EXPECT_EQ(service->ValueCount(), GetParam().Values);
    const auto journal = ServicesJournal::Entries();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front()["event"], "fetch");
    // In the Never case the fetch is both the first and the last entry, as no outcome follows it.
    EXPECT_EQ(journal.back()["event"], GetParam().LastEvent);
}

// The first case names no mode, so delivery is the default. The failed case does configure a value
// and still expects a count of 0: values are taken over on success, not when the fetch starts.
INSTANTIATE_TEST_SUITE_P(
    Modes, RemoteConfigServiceTest,
    ::testing::Values(
        Outcome{"Delivered", R"({"remoteConfig": {"delay": 0.3, "values": {"InterType": "1", "InterTime": 30}}})",
                RemoteConfigService::FetchStatus::Success, 2, "delivered"},
        Outcome{"Failed", R"({"remoteConfig": {"mode": "failed", "delay": 0.3, "values": {"InterType": "1"}}})",
                RemoteConfigService::FetchStatus::Failure, 0, "failed"},
        Outcome{"Never", R"({"remoteConfig": {"mode": "never", "delay": 0.3}})", std::nullopt, 0, "fetch"}),
    CaseName());

TEST(RemoteConfigService, ValuesAreTextsAndAnUnreadableSettingsFileLeavesTheDefaults) {
    GameEnvironment environment;
    environment.WriteServices(R"({"remoteConfig": {"delay": 0, "values": {"InterTime": 30}}})");
    World world;
    auto service = RemoteConfigService::Create();
    // An empty callback is allowed; the values are still stored.
    service->FetchAndActivate({});
    world.RunFrame(0.01f);
    // The setting is the number 30 but is handed out as text, and an unknown key gives an empty
    // text instead of an error.
    EXPECT_EQ(service->GetValue("InterTime"), "30");
    EXPECT_EQ(service->GetValue("Missing"), "");

    environment.WriteServices("{broken");
    // Capturing starts before the second service is created, because that is when the broken file
    // is read and reported.
    LogCapture log;
    auto fallback = RemoteConfigService::Create();
    EXPECT_EQ(fallback->FetchMode(), RemoteConfigService::Mode::Delivered);
    EXPECT_TRUE(log.Contains("services.json"));
}

TEST(ServicesJournal, WritesJsonLinesInTheDataFolder) {
    GameEnvironment environment;
    // Sends records to the file; with memory on there would be nothing to read back below.
    ServicesJournal::UseMemory(false);
    ServicesJournal::Record("ads", "show", {{"placement", "level"}});
    ServicesJournal::Record("ads", "hide");
    std::ifstream file(environment.Data() / "services-journal.jsonl");
    std::string first, second;
    std::getline(file, first);
    std::getline(file, second);
    // The details follow the three leading members in the same object, and without details the
    // line simply ends after the event.
    EXPECT_EQ(first, R"({"time":0.0,"service":"ads","event":"show","placement":"level"})");
    EXPECT_EQ(second, R"({"time":0.0,"service":"ads","event":"hide"})");
}

}  // namespace
}  // namespace engine
