/*
 * Switches dots on and off, either at an owner's call or by following a badge of the notification
 * controller. A bound dot looks its badge up as it wakes, listens to the badge's OnChange and
 * shows its state; later changes arrive through the virtual OnChange. Destruction takes the
 * listener off again. The subclasses differ in what they show, such as a count or the state of one
 * list item.
 */
#include "game/ui/widgets/NotificationDot.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/events/EventManager.h"
#include "game/profile/ProfileEvents.h"
#include "game/ui/widgets/NotificationBooleanList.h"
#include "game/ui/widgets/NotificationController.h"
#include "game/ui/widgets/NotificationNumber.h"

void NotificationDot::Awake() {
    // An owner that showed the dot before it woke keeps what it showed.
    if (!IsInitialized && _dot) _dot->SetActive(false);
    IsInitialized = true;
    // Comes after the hide above, so a bound dot's own Show has the last word.
    OnAwake();
}

void NotificationDot::Show(bool state, int number) {
    IsInitialized = true;
    try {
        if (_dot) _dot->SetActive(state);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("error ") + error.what());
    }
    if (_title) _title->SetText(std::to_string(number));
}

void NotificationDot::Show(bool state) {
    IsInitialized = true;
    // Clears a number left by an earlier call of the two-argument form.
    if (_title) _title->SetText({});
    if (_dot) _dot->SetActive(state);
}

void NotificationDotExtended::GetNotification() {
    const NotificationController* controller = NotificationController::Find();
    _notification = controller ? controller->GetNotification(_key) : nullptr;
}

void NotificationDotExtended::Initialize() {
    GetNotification();
    if (_notification) {
        _changeToken = _notification->OnChange.AddListener([this] { OnChange(); });
        OnSubscribe();
        Show(!_notification->Viewed);
    } else {
        engine::Log::Error("Notification " + ToString(_key) + " not exist");
        GetGameObject().SetActive(false);
    }
    // Runs with or without a badge, so an override has to cope with a null _notification.
    OnInitialize();
}

bool NotificationDotExtended::BadgeViewed() const { return !_notification || _notification->Viewed; }

void NotificationDotExtended::OnChange() { Show(!BadgeViewed()); }

void NotificationDotExtended::OnDestroy() {
    // The badge outlives the bus (the world quits first): its list is left whatever the bus.
    if (_notification) _notification->OnChange.RemoveListener(_changeToken);
    _notification.reset();
    // Also runs when no badge was bound, so it can come without an earlier OnSubscribe.
    OnUnSubscribe();
}

void NotificationDotExtendedNumber::Show(bool state, int number) {
    if (_dot) _dot->SetActive(state);
    if (_number) _number->SetText(std::to_string(number));
}

void NotificationDotExtendedNumber::OnChange() {
    // No badge, or one of another kind, makes the cast null and the count 0. A viewed badge with
    // Value 3 hides the dot but still writes 3.
    const auto* number = dynamic_cast<const NotificationNumber*>(_notification.get());
    Show(!BadgeViewed(), number ? number->Value : 0);
}

void NotificationDotHell::OnInitialize() {
    if (_notification) OnCheck();
    else GetGameObject().SetActive(false);
}

void NotificationDotHell::OnSubscribe() {
    Manager<EventManager>::Instance()->Subscribe(
        EventHandler<HellLevelUpEvent>::Bind<&NotificationDotHell::OnHellLevelUp>(this));
}

void NotificationDotHell::OnUnSubscribe() {
    if (Manager<EventManager>::IsExist())
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<HellLevelUpEvent>::Bind<&NotificationDotHell::OnHellLevelUp>(this));
}

void NotificationDotExtendedBooleanListItem::SetId(std::string itemId) {
    _itemId = std::move(itemId);
    // Before the dot wakes there is no list and this does nothing; OnInitialize repeats it with
    // the stored id.
    OnChange();
}

void NotificationDotExtendedBooleanListItem::GetNotification() {
    NotificationDotExtended::GetNotification();
    // A plain pointer without ownership: _notification keeps the list alive.
    _booleanList = dynamic_cast<NotificationBooleanList*>(_notification.get());
}

void NotificationDotExtendedBooleanListItem::OnChange() {
    if (!_booleanList) return;
    if (_itemId.empty()) Show(true);
    else Show(!_booleanList->IsView(_itemId));
}
