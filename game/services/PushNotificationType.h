#pragma once

#include <array>
#include <string_view>

/// The kinds of the game's own notifications. A kind's member name is the preference key that
/// holds the id of its scheduled notification, as decimal text.
enum class PushNotificationType : int {
    AbsenceNotificationShort = 0,
    AbsenceNotificationMedium = 1,
    AbsenceNotificationLong = 2,
    HellBuildingGetMoney = 3,
    DailyLevel = 4,
};

inline constexpr std::array<PushNotificationType, 5> AllPushNotificationTypes = {
    PushNotificationType::AbsenceNotificationShort,
    PushNotificationType::AbsenceNotificationMedium,
    PushNotificationType::AbsenceNotificationLong,
    PushNotificationType::HellBuildingGetMoney,
    PushNotificationType::DailyLevel,
};

constexpr std::string_view PushNotificationTypeName(PushNotificationType type) {
    constexpr std::array<std::string_view, 5> names = {"AbsenceNotificationShort", "AbsenceNotificationMedium",
                                                       "AbsenceNotificationLong", "HellBuildingGetMoney", "DailyLevel"};
    return names[static_cast<size_t>(type)];
}
