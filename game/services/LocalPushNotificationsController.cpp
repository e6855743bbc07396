/*
 * Plans the local notifications: reminders after absence, a daily one, and one for the hell
 * building that is ready soonest. Planning waits until the player's profile is older than a
 * remotely set time; until then each completed level triggers another try. Once it succeeds, Setup
 * wipes the old plan, schedules a new one and listens for collected money to plan the building
 * reminder again. The id of each scheduled notification is kept in the preferences under its
 * type's name, so that a later run can still cancel it.
 */
#include "game/services/LocalPushNotificationsController.h"

#include <charconv>
#include <memory>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "engine/services/LocalNotificationService.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/LevelLifeEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/Services.h"

namespace {

using Prefs = engine::PreferenceStore;
using std::chrono::days;

// Falls back to the key itself when there is no localization manager, so the result can still be
// shown.
std::string Text(std::string_view key) {
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    return localization ? localization->GetLocaleWithoutFont(key) : std::string(key);
}

std::string_view KeyOf(PushNotificationType type) { return PushNotificationTypeName(type); }

}  // namespace

// Null while there is no game root, so each caller checks the result.
ILocalPushNotificationService* LocalPushNotificationsController::PushService() {
    IGameRoot* root = Provided<IGameRoot>::Instance();
    return root ? &root->Services().LocalPushNotificationsService() : nullptr;
}

void LocalPushNotificationsController::OnLateInitialize() {
    RefreshPushStates();
    // Planning was not possible yet, so completed levels serve as the occasions to try again.
    if (!_isInitialized) SubscribeLevelComplete(true);
}

void LocalPushNotificationsController::OnDestroy() {
    SubscribeLevelComplete(false);
    UnSubscribe();
}

void LocalPushNotificationsController::SubscribeLevelComplete(bool subscribe) {
    // The bus may already be gone when this runs from OnDestroy; then nothing is left to remove.
    if (!Manager<EventManager>::IsExist()) return;
    EventManager* bus = Manager<EventManager>::Instance();
    const auto handler =
        EventHandler<LevelCompleteEvent>::Bind<&LocalPushNotificationsController::OnLevelComplete>(this);
    // Removed first, so it is there once.
    bus->Unsubscribe(handler);
    if (subscribe) bus->Subscribe(handler);
}

// Does its work once per controller. If the player, provider or service is missing, or the profile
// is too young, it returns with nothing changed, so calling it again is harmless.
void LocalPushNotificationsController::RefreshPushStates() {
    if (_isInitialized) return;
    const Core::Profile::Player* player = ProfilerController::Current();
    ProviderManager* provider = Manager<ProviderManager>::Instance();
    ILocalPushNotificationService* service = PushService();
    if (!player || !provider || !service) return;
    const long long pushTimer = provider->RemoteValue(GameSettingsData::GameRemoteSettings::ValuesTypes::PushTimer);
    // The age must exceed the timer: with a timer of 3600, a profile 3600 seconds old still waits
    // and one of 3601 goes ahead.
    if (pushTimer >= Core::Profile::NowUnixSeconds() - player->CreatedDate) return;
    // Registers the channel first, since Setup schedules onto it straight away.
    service->Initialize();
    Setup();
    _isInitialized = true;
}

void LocalPushNotificationsController::OnLevelComplete(const LevelCompleteEvent&) { RefreshPushStates(); }

void LocalPushNotificationsController::OnGetMoneyEvent(const HellBuildGetMoneyEvent&) {
    // Cancelled up front, because the planning below may schedule nothing, and the old reminder
    // would then remain.
    Cancel(PushNotificationType::HellBuildingGetMoney);
    AddHellBuildingUsualNotification();
}

void LocalPushNotificationsController::Setup() {
    // The waiting phase is over, so completed levels no longer need watching.
    SubscribeLevelComplete(false);
    Clear();
    Schedule();
    // Removed before adding, so that the money handler is registered once even if Setup runs
    // again.
    UnSubscribe();
    Subscribe();
}

void LocalPushNotificationsController::Clear() {
    if (ILocalPushNotificationService* service = PushService()) service->CancelAll();
    // The stored ids go along with their notifications, or a later Cancel would act on ids that no
    // longer stand for anything planned.
    for (PushNotificationType type : AllPushNotificationTypes) Prefs::DeleteKey(KeyOf(type));
}

void LocalPushNotificationsController::Schedule() {
    AddAbsenceNotifications();
    AddHellBuildingUsualNotification();
    AddDailyNotifications();
}

void LocalPushNotificationsController::AddAbsenceNotifications() {
    ILocalPushNotificationService* service = PushService();
    if (!service) return;
    const std::string title = Text("absence_local_push_notification_title");
    const std::string text = Text("absence_local_push_notification_description");
    // All three are planned at once, counted from now. A run that plans anew clears them first, so
    // they fire only if no such run comes in between.
    const std::string shortId = service->Push(title, text, days(1), "");
    const std::string mediumId = service->Push(title, text, days(3), "");
    const std::string longId = service->Push(title, text, days(5), "");
    RewriteTask(shortId, PushNotificationType::AbsenceNotificationShort);
    RewriteTask(mediumId, PushNotificationType::AbsenceNotificationMedium);
    RewriteTask(longId, PushNotificationType::AbsenceNotificationLong);
}

void LocalPushNotificationsController::AddHellBuildingUsualNotification() {
    const Core::Profile::Player* player = ProfilerController::Current();
    ILocalPushNotificationService* service = PushService();
    if (!player || !service) return;
    std::shared_ptr<Core::Profile::HellBuilding> next;
    // Looks for the building with the least time left, skipping null entries; times of 50, 20 and
    // 20 pick the third.
    for (const auto& building : player->Hell.Buildings)
        if (building && (!next || building->TimeLeft() <= next->TimeLeft())) next = building;  // a tie: the later
    if (!next) return;
    const std::string id = service->Push(Text("hell_building_getmoney_local_push_notification_title"),
                                         Text("hell_building_getmoney_local_push_notification_description"),
                                         next->SpanTimeLeft(), "icon_large_hell");
    RewriteTask(id, PushNotificationType::HellBuildingGetMoney);
}

void LocalPushNotificationsController::AddDailyNotifications() {
    ILocalPushNotificationService* service = PushService();
    if (!service) return;
    const std::string id = service->Push(Text("daily_local_push_notification_1_title"),
                                         Text("daily_local_push_notification_1_description"), days(2), "");
    RewriteTask(id, PushNotificationType::DailyLevel);
}

void LocalPushNotificationsController::RewriteTask(const std::string& id, PushNotificationType type) {
    // Nothing was scheduled, so the id stored for this type, if there is one, stays as it is.
    if (id == "-1") return;
    // Must precede SetString: Cancel reads the stored id, and after the write it would cancel the
    // new notification.
    Cancel(type);
    Prefs::SetString(KeyOf(type), id);
    Prefs::Save();
    SaveLocalNotification();
}

void LocalPushNotificationsController::Cancel(PushNotificationType type) {
    const std::string_view key = KeyOf(type);
    // Without a stored id there is nothing to cancel, and the preferences are not written.
    if (!Prefs::HasKey(key)) return;
    if (ILocalPushNotificationService* service = PushService()) service->Cancel(Prefs::GetString(key));
    // The key is removed even when no service is there to cancel with.
    Prefs::DeleteKey(key);
    Prefs::Save();
}

void LocalPushNotificationsController::SaveLocalNotification() {
    // Records when a notification was last planned, not when one fires.
    _lastTimeNotification = engine::LocalNotificationService::LocalNowSeconds();
    // Seconds as plain decimal text read the same in every culture.
    Prefs::SetString(_lastTimeKey, std::to_string(_lastTimeNotification));
    Prefs::Save();
}

void LocalPushNotificationsController::Load() {
    const std::string text = Prefs::GetString(_lastTimeKey);
    long long time = 0;
    std::from_chars(text.data(), text.data() + text.size(), time);
    (void)time;  // read and dropped, as the planner keeps nothing of it
}

void LocalPushNotificationsController::Subscribe() {
    if (EventManager* bus = Manager<EventManager>::Instance())
        bus->Subscribe(
            EventHandler<HellBuildGetMoneyEvent>::Bind<&LocalPushNotificationsController::OnGetMoneyEvent>(this));
}

void LocalPushNotificationsController::UnSubscribe() {
    if (!Manager<EventManager>::IsExist()) return;
    // Binds the same method and object as Subscribe does, which is how the bus can match the
    // handler to remove.
    Manager<EventManager>::Instance()->Unsubscribe(
        EventHandler<HellBuildGetMoneyEvent>::Bind<&LocalPushNotificationsController::OnGetMoneyEvent>(this));
}
