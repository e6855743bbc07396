/*
 * Runs the publisher SDK's components against a hand-set clock and checks the reminders they
 * schedule, the preferences they save and the play-time milestones they report. StartSdk sets the
 * clock and mounts the settings before it wakes the root object, because start-up reads both.
 * Results come from the notification service, the preference store, the log and the services
 * journal. Several of these, and the components' instance pointers, are static, so a second start
 * within a test has to destroy the old object and clear its instance first.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/services/LocalNotificationService.h"
#include "game/services/AnalyticsAppManager.h"
#include "game/services/LocalPushNotificationServiceAdapter.h"
#include "game/services/publisher/NotificationController.h"
#include "game/services/publisher/PlaytimeAchivements.h"
#include "game/services/publisher/PublisherAnalyticsProvider.h"
#include "game/services/publisher/RuskelInternalBehaviour.h"
#include "game/services/publisher/Settings.h"
#include "tests/support/GameEnvironment.h"

namespace {

using engine::LocalNotificationService;
constexpr long long Midnight = 1767225600;  // 2026-01-01 00:00
constexpr long long Hour = 3600, Day = 86400;

class RuskelRuntimeTest : public ::testing::Test {
protected:
    RuskelRuntimeTest() { engine::Clock::Set(clock); }
    ~RuskelRuntimeTest() override {
        engine::Clock::Set(nullptr);
        // The notification time is static too. Putting back the default keeps a test that changed
        // it from moving the reminders of the next one.
        Notifications::NotificationController::SetNotificationTime("20:00");
    }

    /// The SDK's root object as its scene data places it, at `localTime` seconds after midnight.
    void StartSdk(long long localTime, const std::string& time = "20:00") {
        // The fixture's clock has a UTC offset of 0, so seconds after midnight are the same in UTC
        // and in local time.
        clock->SetUtcSeconds(Midnight + localTime);
        engine::Assets::Mount("Ruskel/Settings", R"({"pushNotificationTime": ")" + time + R"(", "gameGenre": 1})");
        engine::GameObject* root = engine::GameObject::Create("Ruskel");
        // Kept inactive while it is put together, so the components wake only once the
        // notification list is filled in.
        root->SetActive(false);
        controller = root->AddComponent<Notifications::NotificationController>();
        controller->_notificationSettings = std::make_shared<Notifications::NotificationSettings>();
        // Two reminders, so the tests can see that the second is planned one day after the first.
        controller->_notificationSettings->_notifications = {{"one", "first"}, {"two", "second"}};
        root->AddComponent<Ruskel::RuskelInternalBehaviour>();
        root->SetActive(true);
        for (int frame = 0; frame < 4; ++frame) world.RunFrame(0.01f);
    }
    /// Days and hours from today's midnight of the scheduled reminders, by title.
    static std::vector<std::pair<std::string, long long>> Planned() {
        std::vector<std::pair<std::string, long long>> out;
        // These are absolute local seconds, not distances from midnight, so the expected values
        // add Midnight themselves.
        for (const auto& n : LocalNotificationService::Scheduled()) out.emplace_back(n.Title, n.FireLocalSeconds);
        return out;
    }
    void TearDown() override {
        engine::Assets::ClearMounts();
        // The instance must not outlive the world that owns its object. TearDown runs before the
        // fixture's members are destroyed, so it is cleared in time.
        Ruskel::RuskelInternalBehaviour::_instance = {};
    }

    engine::GameEnvironment environment;
    engine::World world;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(Midnight, 0);
    Notifications::NotificationController* controller = nullptr;
};

TEST_F(RuskelRuntimeTest, AStartAfterTheReminderTimePlansEachDayOneLater) {
    engine::LogCapture log;
    StartSdk(21 * Hour);
    // At 21:00 today's 20:00 has passed, so the first reminder moves to tomorrow at 20:00 and the
    // second to the day after.
    EXPECT_EQ(Planned(), (std::vector<std::pair<std::string, long long>>{{"one", Midnight + Day + 20 * Hour},
                                                                         {"two", Midnight + 2 * Day + 20 * Hour}}));
    EXPECT_TRUE(LocalNotificationService::HasChannel("compelgringame_channel"));
    EXPECT_TRUE(log.Contains("[Ruskel SDK] RuskelSDK initialized!"));
    EXPECT_TRUE(Ruskel::Settings::IsFirstRun);
    EXPECT_EQ(engine::PreferenceStore::GetString("start_game_stamp"), "1/1/2026");
    // The ids of the scheduled reminders are saved under numbered keys starting at 1. A key that
    // was not written yields -1 here.
    for (const char* key : {"compelgringame_channel_1", "compelgringame_channel_2"})
        EXPECT_TRUE(LocalNotificationService::IsScheduled(engine::PreferenceStore::GetInt(key, -1))) << key;
}

TEST_F(RuskelRuntimeTest, SkipPlansNothingAndAStillScheduledReminderIsKept) {
    StartSdk(10 * Hour, "SKIP");
    EXPECT_TRUE(LocalNotificationService::Scheduled().empty());
    // Makes room for a second start: the old root is destroyed and the static reference cleared,
    // so the new root does not meet an earlier instance.
    engine::DestroyImmediate(&Ruskel::RuskelInternalBehaviour::_instance.Get()->GetGameObject());
    Ruskel::RuskelInternalBehaviour::_instance = {};

    StartSdk(10 * Hour);  // before 20:00: today first
    ASSERT_EQ(Planned().size(), 2u);
    EXPECT_EQ(Planned()[0].second, Midnight + 20 * Hour);
    // Planning again leaves two reminders and not four, because those still scheduled are not
    // added a second time.
    controller->ScheduleNotifications();  // the next run: both are still scheduled
    EXPECT_EQ(LocalNotificationService::Scheduled().size(), 2u);
}

TEST_F(RuskelRuntimeTest, TheGamesCancelAllTakesTheSdksRemindersToo) {
    StartSdk(21 * Hour);
    ASSERT_EQ(LocalNotificationService::Scheduled().size(), 2u);
    LocalPushNotificationServiceAdapter game;
    game.Initialize();
    // The game adds a notification of its own, so the cancel below faces both kinds and the empty
    // list shows that it does not spare the SDK's.
    game.Push("t", "x", std::chrono::seconds(60), "");
    game.CancelAll();
    EXPECT_TRUE(LocalNotificationService::Scheduled().empty());
}

TEST_F(RuskelRuntimeTest, BadNotificationTimesAreRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(Notifications::NotificationController::SetNotificationTime("  "));
    EXPECT_FALSE(Notifications::NotificationController::SetNotificationTime("20:00:00"));
    EXPECT_FALSE(Notifications::NotificationController::SetNotificationTime("8pm"));
    // The blank text gets its own message. The other two, one with seconds and one with "8pm",
    // share the format message, which makes 1 and 2.
    EXPECT_EQ(log.Count("Notification time is empty"), 1);
    EXPECT_EQ(log.Count("Notification time format is not valid"), 2);
    EXPECT_TRUE(Notifications::NotificationController::SetNotificationTime("7:30"));
    // The time comes back as a moment of the current day: the clock still stands at midnight, so
    // 7:30 is Midnight plus 27000 seconds. A single-digit hour is accepted.
    EXPECT_EQ(Notifications::NotificationController::NotificationTime(), Midnight + 7 * Hour + 30 * 60);
}

TEST_F(RuskelRuntimeTest, TheRootMustSitAtTheSceneRoot) {
    engine::LogCapture log;
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Ruskel");
    // The parent has to be set before the component is added, because the check runs during
    // AddComponent: the log line is expected without a single frame.
    child->GetTransform().SetParent(&parent->GetTransform());
    child->AddComponent<Ruskel::RuskelInternalBehaviour>();
    EXPECT_TRUE(log.Contains("[Ruskel SDK] Ruskel prefab must be at the Root level."));
    EXPECT_EQ(Ruskel::RuskelInternalBehaviour::_instance.Get(), nullptr);
}

// Builds on the SDK fixture for its clock, world and clean-up, but creates only the analytics
// provider and the play-time counter, so no reminders are involved.
class PlaytimeAchivementsTest : public RuskelRuntimeTest {
protected:
    /// Analytics connected, milestones counted on a component of their own.
    Ruskel::PlaytimeAchivements& Start() {
        engine::GameObject* root = engine::GameObject::Create("Ruskel");
        root->AddComponent<Ruskel::PublisherAnalyticsProvider>();
        auto* playtime = root->AddComponent<Ruskel::PlaytimeAchivements>();
        world.RunFrame(0.01f);
        // Waits for the analytics start-up check to finish, so the milestones that follow find
        // analytics connected.
        Manager<AnalyticsAppManager>::Instance()->App->WaitForCheck();
        return *playtime;
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        // The journal also holds entries of other services, so only analytics events are kept. It
        // is not emptied between two runs within a test, so a later list still begins with the
        // earlier run's names.
        for (const auto& entry : engine::ServicesJournal::Entries())
            if (entry["service"] == "analytics" && entry["event"] == "event") names.push_back(entry["name"]);
        return names;
    }
    /// Frames of `delta` seconds until `minutes` of play were counted.
    void Play(Ruskel::PlaytimeAchivements& playtime, int minutes, float delta) {
        while (playtime.playTime < minutes * 60) world.RunFrame(delta);
    }
};

TEST_F(PlaytimeAchivementsTest, MilestonesAreSentByMinuteCrossingAndOnlyOnceOverAllRuns) {
    Ruskel::PlaytimeAchivements& playtime = Start();
    // A frame of 0.25 s is exact in binary, so 240 frames add up to a minute without rounding.
    // Eleven minutes are needed because the 10-minute milestone goes out when the eleventh closes.
    Play(playtime, 11, 0.25f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"PlayTime_5", "PlayTime_10"}));  // at 6 and 11 minutes
    // Ends the first run. The static instance is cleared along with the object, so that the next
    // Start is not taken for a duplicate.
    engine::DestroyImmediate(&playtime.GetGameObject());
    Ruskel::PlaytimeAchivements::instance = {};

    // Another run goes on from the saved play time and milestones.
    Ruskel::PlaytimeAchivements& again = Start();
    // The saved 660 seconds are picked up again, which is why the next call plays only 15 more
    // minutes to reach 26.
    EXPECT_EQ(again.playTime, 11 * 60);
    Play(again, 26, 0.25f);
    // The first two names are the earlier run's entries. That they are not repeated shows that
    // sent milestones are remembered across runs.
    EXPECT_EQ(Events(), (std::vector<std::string>{"PlayTime_5", "PlayTime_10", "PlayTime_20", "PlayTime:25minutes"}));
}

TEST_F(PlaytimeAchivementsTest, ALongFrameIsCappedSoTheCountNeverDriftsOffWholeMinutes) {
    // Were a 5-second frame counted whole, a minute would close at 60 to 64 seconds and the play
    // time would leave the multiples of 60, after which no minute would ever be reported. The
    // world caps the frame time at a third of a second, so each minute closes at 60 seconds.
    Ruskel::PlaytimeAchivements& playtime = Start();
    // At a third of a second per frame, 1200 frames make about 400 s: six full minutes, with 40 s
    // to spare for rounding.
    for (int frame = 0; frame < 1200; ++frame) {
        world.RunFrame(5.0f);
        // Checked after each frame, so a drift is caught in the frame where it begins.
        ASSERT_EQ(playtime.playTime % 60, 0);
    }
    EXPECT_GE(playtime.playTime, 6 * 60);
    EXPECT_EQ(Events().front(), "PlayTime_5");
}

}  // namespace
