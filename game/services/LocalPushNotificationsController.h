#pragma once

#include <string_view>

#include "game/core/Controller.h"
#include "game/services/ILocalPushNotificationService.h"
#include "game/services/PushNotificationType.h"

struct LevelCompleteEvent;
struct HellBuildGetMoneyEvent;

/// Plans the game's own notifications: absence reminders after 1, 3 and 5 days, a reminder
/// when the next hell building has income waiting, and a daily reminder after 2 days. Once per
/// run, when the run has lasted more than the remote PushTimer seconds since the profile was
/// made (checked at late initialisation and at every level completion), it cancels everything
/// planned before and plans afresh; from then on each harvest re-plans the hell reminder.
class LocalPushNotificationsController : public Controller {
public:
    static constexpr std::string_view _dailyCountKey = "DailyPushCount";
    static constexpr std::string_view _lastTimeKey = "DailyLastTime";

    void RefreshPushStates();
    void OnLevelComplete(const LevelCompleteEvent& e);
    void OnGetMoneyEvent(const HellBuildGetMoneyEvent& e);

    void Setup();
    void Clear();
    void Schedule();
    void AddAbsenceNotifications();
    void AddHellBuildingUsualNotification();
    void AddDailyNotifications();
    /// Keeps `id` as the notification of `type`, cancelling the one it replaces; "-1" keeps
    /// the earlier one.
    void RewriteTask(const std::string& id, PushNotificationType type);
    void Cancel(PushNotificationType type);
    void SaveLocalNotification();
    void Subscribe();
    void UnSubscribe();
    /// The time of the last scheduling, read from DailyLastTime and dropped.
    void Load();
    void SaveResetNotification() {}

    bool IsInitialized() const { return _isInitialized; }
    LocalDateTime LastTimeNotification() const { return _lastTimeNotification; }

protected:
    void OnLateInitialize() override;
    void OnDestroy() override;

private:
    static ILocalPushNotificationService* PushService();
    void SubscribeLevelComplete(bool subscribe);

    LocalDateTime _lastTimeNotification = 0;
    bool _isInitialized = false;
};
