/*
 * Checks scheduling, cancelling and delivery of local notifications against a clock that the test
 * moves by hand. The fixture installs the clock, builds notifications relative to the present
 * local time and reads deliveries back from the services journal. Nothing is delivered by time
 * passing alone: the tests advance the clock and then call DeliverDue. Channels, pending
 * notifications and the id counter must all survive a reset of the service.
 */
#include "engine/services/LocalNotificationService.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/services/ServicesJournal.h"
#include "tests/support/GameEnvironment.h"

namespace engine {
namespace {

class LocalNotificationServiceTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the clock declared below already exists
    // here.
    LocalNotificationServiceTest() { Clock::Set(clock); }
    // Takes the manual clock away again so that later tests do not run on its fixed time.
    ~LocalNotificationServiceTest() override { Clock::Set(nullptr); }

    // Returns the id given by the service. The fire time is counted from local time; using UTC
    // here would make it two hours too early.
    int Schedule(long long inSeconds, const std::string& title = "t") {
        LocalNotification notification;
        notification.Channel = "game";
        notification.Title = title;
        notification.FireLocalSeconds = LocalNotificationService::LocalNowSeconds() + inSeconds;
        return LocalNotificationService::Schedule(notification);
    }
    // The journal is shared by all services, so entries are filtered by service and event. Titles
    // come out in the order of delivery.
    static std::vector<std::string> Delivered() {
        std::vector<std::string> titles;
        for (const Json& entry : ServicesJournal::Entries())
            if (entry["service"] == "localNotifications" && entry["event"] == "delivered")
                titles.push_back(entry["title"]);
        return titles;
    }

    GameEnvironment environment;
    // Local time two hours ahead of UTC: fire times are local.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1767225600, 7200);
};

TEST_F(LocalNotificationServiceTest, SchedulesCancelsByIdAndAllAndAnswersWhatIsScheduled) {
    EXPECT_FALSE(LocalNotificationService::HasChannel("game"));
    LocalNotificationService::RegisterChannel("game", "Pelgrin", "None", 4);
    EXPECT_TRUE(LocalNotificationService::HasChannel("game"));
    EXPECT_EQ(LocalNotificationService::LocalNowSeconds(), 1767225600 + 7200);

    // The declarators are evaluated from left to right, so the ids come out as 1, 2, 3 even though
    // the second is due first.
    const int first = Schedule(60), second = Schedule(30), third = Schedule(90);
    EXPECT_EQ(std::vector<int>({first, second, third}), std::vector<int>({1, 2, 3}));
    EXPECT_TRUE(LocalNotificationService::IsScheduled(second));
    LocalNotificationService::Cancel(second);
    LocalNotificationService::Cancel(99);  // unknown: nothing
    EXPECT_FALSE(LocalNotificationService::IsScheduled(second));
    EXPECT_EQ(LocalNotificationService::Scheduled().size(), 2u);
    LocalNotificationService::CancelAll();
    EXPECT_TRUE(LocalNotificationService::Scheduled().empty());
    // Four and not 1, although nothing is scheduled any more: a reused id could make an old Cancel
    // hit a new notification.
    EXPECT_EQ(Schedule(10), 4);  // ids never come back
}

TEST_F(LocalNotificationServiceTest, EachIsDeliveredOnceWhenItsTimeComesEvenAcrossARestart) {
    LocalNotificationService::RegisterChannel("game", "Pelgrin", "None", 4);
    const int soon = Schedule(60, "soon");
    const int later = Schedule(3600, "later");
    LocalNotificationService::DeliverDue();
    EXPECT_TRUE(Delivered().empty());

    // 61 seconds is past the first fire time of 60 and well short of 3600.
    clock->Advance(61);
    LocalNotificationService::DeliverDue();
    // The repeated call must find nothing more to deliver, since the first one removed the
    // notification from the schedule.
    LocalNotificationService::DeliverDue();
    EXPECT_EQ(Delivered(), std::vector<std::string>({"soon"}));
    EXPECT_FALSE(LocalNotificationService::IsScheduled(soon));

    // A restart reads the file again: the channel and the pending one are kept, the delivered
    // one is not delivered again.
    LocalNotificationService::Reset();
    EXPECT_TRUE(LocalNotificationService::HasChannel("game"));
    EXPECT_TRUE(LocalNotificationService::IsScheduled(later));
    // 7261 seconds have now passed in total, which makes the second one due.
    clock->Advance(7200);
    LocalNotificationService::DeliverDue();
    EXPECT_EQ(Delivered(), std::vector<std::string>({"soon", "later"}));
    EXPECT_EQ(Schedule(10), 3);  // the next id survives too
}

}  // namespace
}  // namespace engine
