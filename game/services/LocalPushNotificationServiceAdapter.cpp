/*
 * Hands the game's notifications to the device facility and returns their ids as text. Initialize
 * must run before the first Push, because it picks and registers the channel that each
 * notification names. Both Push forms end in the one taking a fire time.
 */
#include "game/services/LocalPushNotificationServiceAdapter.h"

#include <charconv>

#include "engine/core/Random.h"
#include "engine/services/LocalNotificationService.h"

namespace {
// The facility's high importance.
constexpr int HighImportance = 4;
}  // namespace

void LocalPushNotificationServiceAdapter::Initialize() {
    _channelId = std::to_string(engine::Random::Range(0, 99999));
    engine::LocalNotificationService::RegisterChannel(_channelId, ChannelName, "None", HighImportance);
}

std::string LocalPushNotificationServiceAdapter::Push(std::string_view title, std::string_view text,
                                                      LocalDateTime fireTime, std::string_view largeIcon) {
    // Only a time strictly past is refused: with the clock at 1000, 999 gives "-1" and 1000 is
    // scheduled.
    if (engine::LocalNotificationService::LocalNowSeconds() > fireTime) return "-1";
    engine::LocalNotification notification;
    notification.Channel = _channelId;
    notification.Title = title;
    notification.Text = text;
    notification.SmallIcon = SmallIcon;
    notification.LargeIcon = largeIcon;
    notification.FireLocalSeconds = fireTime;
    return std::to_string(engine::LocalNotificationService::Schedule(std::move(notification)));
}

std::string LocalPushNotificationServiceAdapter::Push(std::string_view title, std::string_view text,
                                                      std::chrono::seconds delay, std::string_view largeIcon) {
    if (delay.count() < 0) return "-1";
    // The delay becomes a time on the same local clock that the other overload compares with.
    return Push(title, text, engine::LocalNotificationService::LocalNowSeconds() + delay.count(), largeIcon);
}

void LocalPushNotificationServiceAdapter::Cancel(std::string_view id) {
    int number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    // The whole text must be a number that fits an int: "12" cancels 12, while "12a", an empty
    // text or an overflowing number does nothing.
    if (error == std::errc() && end == id.data() + id.size()) engine::LocalNotificationService::Cancel(number);
}

void LocalPushNotificationServiceAdapter::CancelAll() { engine::LocalNotificationService::CancelAll(); }
