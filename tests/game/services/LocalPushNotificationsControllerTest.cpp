/*
 * Checks when local reminders are planned and how they follow the state of the hell buildings. The
 * fixture puts a manual clock in place, sets the remote PushTimer and only then starts the game.
 * Tests move the clock, publish a level completion and compare the notifications still scheduled,
 * the journal of requests and the ids kept in preferences.
 */
#include "game/services/LocalPushNotificationsController.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/services/LocalNotificationService.h"
#include "game/app/GameMasterManager.h"
#include "game/core/Controllers.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/LevelLifeEvents.h"
#include "game/profile/Hell.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/support/GameEnvironment.h"

namespace {

using ValuesTypes = GameSettingsData::GameRemoteSettings::ValuesTypes;
using engine::LocalNotificationService;
constexpr long long Day = 86400;

class LocalPushNotificationsControllerTest : public ::testing::Test {
protected:
    LocalPushNotificationsControllerTest() {
        world.Time().FixedDeltaTime = 0.01f;
        // The clock is global and has to be in place before a test starts the game, so that game
        // time and notification time come from the same source.
        engine::Clock::Set(clock);
    }
    // Removes the manual clock again, so that later tests do not run on a time that stands still.
    ~LocalPushNotificationsControllerTest() override { engine::Clock::Set(nullptr); }

    /// Starts the game outside the start-up scene with the given remote PushTimer.
    void StartGame(int pushTimer) {
        auto& settings = Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings();
        // The settings are opened for this one change and locked again. It comes before the game
        // master is created, so the new value is already there when its controllers start.
        settings.UnLock();
        settings.SetValue(ValuesTypes::PushTimer, pushTimer);
        settings.Lock();
        Manager<GameMasterManager>::Instance();
        world.RunFrame(0.01f);
    }
    /// Moves the clock on and lets the game clock read it.
    void Wait(double seconds) {
        clock->Advance(seconds);
        // Twelve frames of 0.1 give 1.2 seconds of frame time for the game clock to update. They
        // do not move the manual clock: after Wait(2), a reminder due in 600 seconds is due in
        // exactly 598.
        for (int frame = 0; frame < 12; ++frame) world.RunFrame(0.1f);
    }
    void CompleteLevel() { Manager<EventManager>::Instance()->Publish(LevelCompleteEvent{}); }
    LocalPushNotificationsController& Controller() {
        return *dynamic_cast<LocalPushNotificationsController*>(
            Manager<GameMasterManager>::Instance()->Controllers()->LocalPushController());
    }
    Core::Profile::Player& Player() { return Manager<GameMasterManager>::Instance()->CurrentPlayer(); }
    /// A built hell building of the given type whose gold comes in `left` seconds.
    std::shared_ptr<Core::Profile::HellBuilding> Building(int type, long long left) {
        auto data = Manager<ProviderManager>::Instance()->Data().HellData().GetFirstBuildingByType(type);
        auto building = std::make_shared<Core::Profile::HellBuilding>(data);
        // Works back from the wanted delay: last check plus gold period minus now must equal left.
        // With left at 600 the gold comes 600 seconds from now, whatever the period of this type
        // is.
        building->LastCheckTime = Core::Profile::NowUnixSeconds() + left - data->GoldPeriod();
        Player().Hell.Buildings.push_back(building);
        return building;
    }
    static long long LocalNow() { return LocalNotificationService::LocalNowSeconds(); }
    /// Fire times, from now, of the scheduled notifications with that title.
    static std::vector<long long> Planned(const std::string& title) {
        std::vector<long long> in;
        // Times are given relative to now, so the expected values do not depend on where the clock
        // starts.
        for (const auto& n : LocalNotificationService::Scheduled())
            if (n.Title == title) in.push_back(n.FireLocalSeconds - LocalNow());
        return in;
    }
    static int Journaled(const std::string& event) {
        // The journal also counts requests whose notification has since been cancelled, while
        // Scheduled shows what is still planned.
        int count = 0;
        for (const auto& entry : engine::ServicesJournal::Entries())
            count += entry["service"] == "localNotifications" && entry["event"] == event;
        return count;
    }

    engine::GameEnvironment environment;
    engine::World world;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1767225600, 3600);
};

TEST_F(LocalPushNotificationsControllerTest, NothingBeforePushTimerThenEverythingOnceAtTheNextLevelEnd) {
    StartGame(100);
    EXPECT_FALSE(Controller().IsInitialized());
    Wait(50);
    // Fifty seconds have passed and the timer is 100, so this completion must neither plan
    // reminders nor create the channel.
    CompleteLevel();
    EXPECT_EQ(Journaled("schedule"), 0);
    EXPECT_EQ(Journaled("channel"), 0);

    // Brings the total to 110 seconds, past the timer. The next completed level may now set
    // everything up.
    Wait(60);
    CompleteLevel();
    EXPECT_TRUE(Controller().IsInitialized());
    EXPECT_EQ(Journaled("cancelAll"), 1);
    EXPECT_EQ(Journaled("channel"), 1);
    // No hell building: the three absence reminders and the daily one.
    EXPECT_EQ(Planned("The worms miss you!"), (std::vector<long long>{Day, 3 * Day, 5 * Day}));
    EXPECT_EQ(Planned("A daily level is waiting"), (std::vector<long long>{2 * Day}));
    EXPECT_EQ(LocalNotificationService::Scheduled().size(), 4u);
    // The id of each reminder is kept under its own key. The default -1 makes a missing key fail
    // the check.
    for (const char* key :
         {"AbsenceNotificationShort", "AbsenceNotificationMedium", "AbsenceNotificationLong", "DailyLevel"})
        EXPECT_TRUE(LocalNotificationService::IsScheduled(engine::PreferenceStore::GetInt(key, -1))) << key;
    EXPECT_FALSE(engine::PreferenceStore::HasKey("HellBuildingGetMoney"));
    EXPECT_EQ(engine::PreferenceStore::GetString("DailyLastTime"), std::to_string(LocalNow()));

    CompleteLevel();  // later completions add nothing
    Wait(10);
    CompleteLevel();
    // The count stays at the four requests made the first time, so the completions after it
    // planned nothing.
    EXPECT_EQ(Journaled("schedule"), 4);
}

TEST_F(LocalPushNotificationsControllerTest, TheHellReminderFollowsTheNextBuildingAndEachHarvestReplansExactlyOne) {
    StartGame(0);
    auto forge = Building(0, 600);
    auto mine = Building(1, 600);  // a tie: the later building wins
    // Two of the 600 seconds pass here, which is why the reminder is planned 598 seconds ahead.
    Wait(2);
    CompleteLevel();
    const std::string title = "Gold is waiting in hell";
    ASSERT_EQ(Planned(title), (std::vector<long long>{598}));
    // Keeps the id of the first reminder, to show later that this very one was cancelled and not
    // just joined by another.
    const int first = engine::PreferenceStore::GetInt("HellBuildingGetMoney", -1);
    for (const auto& n : LocalNotificationService::Scheduled())
        if (n.Id == first) {
            EXPECT_EQ(n.LargeIcon, "icon_large_hell");
        }

    // The forge's gold is collected: the old reminder goes and one for the mine (next) comes.
    forge->LastCheckTime -= 600;
    // Moving the last check back by 600 turns the 598 seconds left into -2, so the gold is due and
    // the harvest succeeds. The mine still has 598 seconds to go and becomes the next one.
    ASSERT_TRUE(Player().Hell.HarvestBuilding(forge));
    EXPECT_FALSE(LocalNotificationService::IsScheduled(first));
    EXPECT_EQ(Planned(title), (std::vector<long long>{598}));
    mine->LastCheckTime -= 600;
    ASSERT_TRUE(Player().Hell.HarvestBuilding(mine));
    // Just the number is checked, because the delay now depends on the gold periods of the two
    // buildings.
    EXPECT_EQ(Planned(title).size(), 1u);  // never two at once
}

TEST_F(LocalPushNotificationsControllerTest, AnUnbuiltBuildingIsRemindedIn9999SecondsAndWaitingGoldNotAtAll) {
    StartGame(0);
    auto building = Building(0, 100);
    building->IsBuild = false;
    // An unbuilt building reports the largest possible time. Adding the current time to that would
    // overflow, so the span used for planning is a fixed 9999 seconds instead.
    EXPECT_EQ(building->TimeLeft(), LLONG_MAX);
    EXPECT_EQ(building->SpanTimeLeft().count(), 9999);  // no now + LLONG_MAX on the way
    Wait(2);
    CompleteLevel();
    // The delay counts from the moment of planning, so the two seconds waited do not shorten it.
    // The 100 seconds given to the building play no part while it is unbuilt.
    EXPECT_EQ(Planned("Gold is waiting in hell"), (std::vector<long long>{9999}));

    // Gold already waiting gives a negative delay: the reminder is not planned, the key keeps
    // the one planned before.
    building->IsBuild = true;
    // A last check at 0 puts the due time far in the past.
    building->LastCheckTime = 0;
    // Called directly because the reminders are already set up, and another completed level would
    // not plan them again.
    Controller().AddHellBuildingUsualNotification();
    EXPECT_EQ(Planned("Gold is waiting in hell"), (std::vector<long long>{9999}));
}

}  // namespace
