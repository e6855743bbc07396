#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One notification as the device keeps it. Times are local seconds since the epoch (the UTC
/// seconds plus the clock's local offset), as the device's alarm sees them.
struct LocalNotification {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    long long FireLocalSeconds = 0;
};

/// The device's local-notification facility as a local stand-in: channels, notifications
/// scheduled with an id, cancelled by id or all at once, each delivered once its local time has
/// come (recorded in the services journal as "delivered", once, even across restarts). Its state
/// lives in "local-notifications.json" in the data folder, so a restart keeps it; the clock is
/// engine::Clock, so tests move time by hand. Main thread only.
class LocalNotificationService {
public:
    static constexpr std::string_view FileName = "local-notifications.json";

    /// Creates or updates a channel.
    static void RegisterChannel(std::string_view id, std::string_view name, std::string_view description,
                                int importance);
    static bool HasChannel(std::string_view id);

    /// Schedules on a channel and returns the new id (ids only grow, from 1).
    static int Schedule(LocalNotification notification);
    /// Nothing for an id that is not scheduled.
    static void Cancel(int id);
    /// Cancels every scheduled notification of the application, on every channel.
    static void CancelAll();
    static bool IsScheduled(int id);
    /// Scheduled notifications, by fire time.
    static std::vector<LocalNotification> Scheduled();

    /// Delivers what is due now; the frame calls it with the services' answers.
    static void DeliverDue();
    /// The local seconds of the clock now.
    static long long LocalNowSeconds();
    /// Forgets the state in memory; the next use reads the file again (tests).
    static void Reset();
};

}  // namespace engine
