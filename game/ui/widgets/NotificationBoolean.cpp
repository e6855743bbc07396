/*
 * Holds the value setters of the simple badges and the rules by which the daily and hell badges
 * show themselves again. The hell badge mirrors the hell building list through that badge's change
 * handlers, and also reacts to level-ups from the event bus and to a ready harvest when checked.
 */
#include "game/ui/widgets/NotificationBoolean.h"

#include "game/core/events/EventManager.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/widgets/NotificationController.h"
#include "game/ui/widgets/NotificationNumber.h"

void NotificationBoolean::ChangeValue(bool value) {
    Value = value;
    NotifyChange("Change Value {0}");
}

void NotificationNumber::ChangeValue(int value) {
    Value = value;
    NotifyChange("Change Value {0}");
}

void NotificationBooleanDaily::OnCheck() {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    const auto timer = player->TimerCounter.GetTimer(TimerType::LevelDailyMiteHunt);
    // A missing timer or a capacity of zero leaves the badge as it is; the check never marks it
    // viewed.
    if (timer && timer->CalculateCurrentCapacity() > 0) Reset();
}

NotificationBooleanHell::~NotificationBooleanHell() {
    // Unsubscribes here because the base destructor can no longer reach this override. The bus is
    // tested first, since OnUnSubscribe uses it without a test.
    if (_subscribed && Manager<EventManager>::IsExist()) OnUnSubscribe();
}

// While the building list still has an unseen item, SetView on this badge does nothing. Without a
// list there is no such limit.
bool NotificationBooleanHell::IsCanSetView() const { return !_hellBuilding || _hellBuilding->Viewed; }

void NotificationBooleanHell::OnInitialize() {
    const NotificationController* controller = NotificationController::Find();
    // A bare pointer, valid as long as the controller keeps the list badge.
    _hellBuilding = controller ? controller->GetNotification(NotificationType::HellNewBuilding).get() : nullptr;
    if (_hellBuilding) _hellBuilding->OnChange.AddListener([this] { OnChangeHellBuildings(); });
}

void NotificationBooleanHell::OnChangeHellBuildings() {
    // A viewed list also satisfies IsCanSetView, so this SetView goes through. In the other
    // direction, a badge that already shows is not reset and announced again.
    if (_hellBuilding->Viewed) SetView();
    else if (Viewed) Reset();
}

void NotificationBooleanHell::OnCheck() {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (player && player->Hell.GotHarvest()) Reset();
}

void NotificationBooleanHell::OnSubscribe() {
    Manager<EventManager>::Instance()->Subscribe(
        EventHandler<HellLevelUpEvent>::Bind<&NotificationBooleanHell::OnHellLevelUp>(this));
    _subscribed = true;
}

void NotificationBooleanHell::OnUnSubscribe() {
    Manager<EventManager>::Instance()->Unsubscribe(
        EventHandler<HellLevelUpEvent>::Bind<&NotificationBooleanHell::OnHellLevelUp>(this));
    _subscribed = false;
}
