/*
 * Schedules one local notification per configured message, on consecutive days at a shared time of
 * day. Register() makes sure the channel exists and then calls ScheduleNotifications(), which
 * stores each notification's id in the preferences so that a later run can ask whether it is still
 * pending. A custom time has to be set before scheduling, since reminders already pending are not
 * moved. All times are local seconds, and days are counted from local midnight.
 */
#include "game/services/publisher/NotificationController.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/services/LocalNotificationService.h"

namespace Notifications {

namespace {
constexpr long long Day = 86400;
// The application's product name and package identifier.
constexpr std::string_view ProductName = "Pelgrin";
constexpr std::string_view ApplicationIdentifier = "com.pelgrin.game";
// The facility's default importance.
constexpr int DefaultImportance = 3;

long long Today() {
    const long long now = engine::LocalNotificationService::LocalNowSeconds();
    // The double modulo keeps the remainder within 0 to 86399 for negative times too: 90061 gives
    // 86400, and -1 gives -86400.
    return now - ((now % Day) + Day) % Day;
}

bool ReadInt(std::string_view text, int& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // The whole text must be consumed, so "8x" fails, as does an empty text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

long long NotificationController::NotificationTime() {
    // A negative value means that no time was set; the default is 72000 seconds after today's
    // midnight.
    return _notificationTime >= 0 ? _notificationTime : Today() + 20 * 3600;
}

bool NotificationController::SetNotificationTime(std::string_view text) {
    // std::all_of is true for an empty range, so this catches an empty text as well as a blank
    // one.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) {
        engine::Log::Error("Notification time is empty");
        return false;
    }
    const size_t colon = text.find(':');
    int hour = 0, minute = 0;
    // Exactly one colon is accepted, so "20:00:00" is refused.
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos ||
        !ReadInt(text.substr(0, colon), hour) || !ReadInt(text.substr(colon + 1), minute)) {
        engine::Log::Error("Notification time format is not valid");
        return false;
    }
    // "09:30" becomes midnight plus 34200 seconds.
    _notificationTime = Today() + hour * 3600LL + minute * 60LL;
    return true;
}

std::string NotificationController::NotificationsChannelName() {
    std::string id(ApplicationIdentifier);
    // An identifier such as "a.b" gives "ab_channel".
    std::erase(id, '.');
    return id + "_channel";
}

engine::Routine NotificationController::Register() {
    const std::string channel = NotificationsChannelName();
    if (!engine::LocalNotificationService::HasChannel(channel))
        engine::LocalNotificationService::RegisterChannel(channel, std::string(ProductName) + " Channel",
                                                          "For Generic notifications", DefaultImportance);
    defaultNotificationChannel = channel;
    ScheduleNotifications();
    co_return;
}

void NotificationController::ScheduleNotifications() {
    using Prefs = engine::PreferenceStore;
    if (!_notificationSettings || _notificationSettings->_notifications.empty()) return;
    const long long time = NotificationTime();
    // Reduced to the time of day because the date is added per message below.
    const long long timeOfDay = ((time % Day) + Day) % Day;
    const int offset = engine::LocalNotificationService::LocalNowSeconds() > time ? 1 : 0;
    const std::string channel = NotificationsChannelName();
    const auto& messages = _notificationSettings->_notifications;
    for (size_t i = 0; i < messages.size(); ++i) {
        // Days count from today: with three messages and today's time already past, they are 1, 2
        // and 3, and the keys end in the same numbers.
        const int day = static_cast<int>(i) + offset;
        const std::string key = channel + "_" + std::to_string(day);
        if (Prefs::HasKey(key) && engine::LocalNotificationService::IsScheduled(Prefs::GetInt(key, -1))) continue;
        // An id that is no longer pending is dropped before its replacement is stored.
        Prefs::DeleteKey(key);
        engine::LocalNotification notification;
        notification.Channel = channel;
        notification.Title = messages[i]._title;
        notification.Text = messages[i]._message;
        notification.SmallIcon = "icon_small";
        // Day 1 at 20:00 is today's midnight plus 86400 plus 72000 seconds.
        notification.FireLocalSeconds = Today() + day * Day + timeOfDay;
        Prefs::SetInt(key, engine::LocalNotificationService::Schedule(std::move(notification)));
    }
    Prefs::Save();
}

}  // namespace Notifications
