#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// A local date and time: seconds since the epoch on the device's local clock.
using LocalDateTime = long long;

/// The device's local notifications as the game plans them. Ids are decimal texts; "-1"
/// stands for a notification that was not scheduled.
class ILocalPushNotificationService {
public:
    virtual ~ILocalPushNotificationService() = default;

    /// Opens the channel the notifications go to.
    virtual void Initialize() = 0;
    /// "-1" and nothing scheduled when `fireTime` is already past. An empty large icon is none.
    virtual std::string Push(std::string_view title, std::string_view text, LocalDateTime fireTime,
                             std::string_view largeIcon) = 0;
    /// "-1" and nothing scheduled for a negative delay.
    virtual std::string Push(std::string_view title, std::string_view text, std::chrono::seconds delay,
                             std::string_view largeIcon) = 0;
    /// Ignores an id that is not a number.
    virtual void Cancel(std::string_view id) = 0;
    /// Every notification of the game, the publisher SDK's included.
    virtual void CancelAll() = 0;
};
