#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "game/services/publisher/NotificationSettings.h"
#include "game/services/publisher/Singleton.h"

namespace Notifications {

/// The SDK's daily reminders: its own channel and one notification a day at a fixed time of
/// day, the first today or, once that time has passed, tomorrow. A reminder still scheduled
/// from an earlier run is kept.
class NotificationController : public Singleton<NotificationController> {
public:
    /// The time of day of the reminders, as a local date and time of today; 20:00 until set.
    static long long NotificationTime();
    /// Takes "hh:mm"; false (and logged) for an empty or badly formed text.
    static bool SetNotificationTime(std::string_view text);
    /// The application identifier without its dots, then "_channel".
    static std::string NotificationsChannelName();

    /// Registers the channel when it is missing, then schedules.
    engine::Routine Register();
    void ScheduleNotifications();

    std::shared_ptr<NotificationSettings> _notificationSettings;
    std::string defaultNotificationChannel;

    template <class V>
    void Fields(V& v) {
        v("NotificationSettings", _notificationSettings);
    }

private:
    inline static long long _notificationTime = -1;
};

}  // namespace Notifications
