/*
 * Loads the saved badges, sets up one for each type it names, connects them to its own change
 * handler and brings them up to date. Later calls find a badge by its type and pass the request
 * on; an absent type is ignored. The start-up order matters, because badges look each other up and
 * announce changes while they initialize.
 */
#include "game/ui/widgets/NotificationController.h"

#include "game/core/Controllers.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/JsonDiskStorageService.h"
#include "game/profile/ProfileEvents.h"
#include "game/ui/widgets/NotificationBoolean.h"
#include "game/ui/widgets/NotificationBooleanList.h"

NotificationController::NotificationController() = default;
NotificationController::~NotificationController() = default;

NotificationController* NotificationController::Find() {
    // Tests each link on the way to the controller, so callers get null when the game root or its
    // controllers do not exist.
    if (!Provided<IGameRoot>::IsExist()) return nullptr;
    const Controllers* controllers = Provided<IGameRoot>::Instance()->Controllers();
    return controllers ? dynamic_cast<NotificationController*>(controllers->NotificationController()) : nullptr;
}

void NotificationController::OnLateInitialize() {
    // Created first, because Load uses the storage without testing it.
    _storage = std::make_unique<JsonDiskStorageService>(std::string{}, Utils::Formatting::None, false);
    Load();
    AddNotification<NotificationBooleanHell>(NotificationType::Hell);
    AddNotification<NotificationBooleanListHell>(NotificationType::HellNewBuilding);
    AddNotification<NotificationBoolean>(NotificationType::Heaven);
    AddNotification<NotificationBooleanListHeaven>(NotificationType::HeavenNewBuilding);
    AddNotification<NotificationBooleanDaily>(NotificationType::Daily);
    AddNotification<NotificationBooleanShop>(NotificationType::Shop);
    // Connected before the badges initialize, so changes they announce during their set-up reach
    // the controller too.
    for (const auto& notification : Notifications) notification->OnChange.AddListener([this] { OnChange(); });
    // Recomputes the list badges' flags from their loaded items before Initialize, where the hell
    // badge starts following the building list.
    for (const auto& notification : Notifications) notification->CalculateAll();
    // Runs after the badges have been added, since the hell badge searches for the hell building
    // list by type during its own set-up.
    for (const auto& notification : Notifications) notification->Initialize();
    // Stores the state reached by the set-up, including changes that were made without an
    // announcement.
    Save();
    if (EventManager* bus = Manager<EventManager>::Instance())
        bus->Subscribe(EventHandler<HeavenNewButterflyEvent>::Bind<&NotificationController::OnNewButterfly>(this));
}

std::shared_ptr<Notification> NotificationController::GetNotification(NotificationType type) const {
    // The first badge with the type wins; the caller shares its ownership.
    for (const auto& notification : Notifications)
        if (notification->Id == type) return notification;
    return nullptr;
}

void NotificationController::SetView(NotificationType type) {
    if (const auto notification = GetNotification(type)) notification->SetView();
}

void NotificationController::Reset(NotificationType type) {
    if (const auto notification = GetNotification(type)) notification->Reset();
}

void NotificationController::Load() {
    // When the storage returns no value, the list starts empty.
    Notifications = _storage->Load<std::vector<std::shared_ptr<Notification>>>(std::string(FileName))
                        .value_or(std::vector<std::shared_ptr<Notification>>{});
    // The loops here dereference entries without a test, so null ones must go first.
    std::erase(Notifications, nullptr);
}

void NotificationController::Save() {
    // Before OnLateInitialize there is no storage, and the call does nothing.
    if (_storage) _storage->Save(std::string(FileName), Notifications);
}
