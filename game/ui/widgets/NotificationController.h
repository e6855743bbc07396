#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/core/Controller.h"
#include "game/ui/widgets/Notification.h"

class JsonDiskStorageService;
struct HeavenNewButterflyEvent;

/// Owns the badges, keeps them in the document "notifications" and saves it whenever a badge
/// changes. One of the long-lived controllers.
class NotificationController : public Controller {
public:
    static constexpr std::string_view FileName = "notifications";

    NotificationController();
    ~NotificationController() override;

    /// The live controller of the start-up, or null.
    static NotificationController* Find();

    std::vector<std::shared_ptr<Notification>> Notifications;

    /// The first badge of that type, or null.
    std::shared_ptr<Notification> GetNotification(NotificationType type) const;
    bool HasNotification(NotificationType type) const { return GetNotification(type) != nullptr; }
    void SetView(NotificationType type);
    void Reset(NotificationType type);
    void Load();
    void Save();
    void OnChange() { Save(); }

    /// Appends a T of that type, initialised at once, unless a badge of that type exists.
    template <class T>
    void AddNotification(NotificationType type) {
        if (HasNotification(type)) return;
        auto notification = std::make_shared<T>();
        notification->Id = type;
        Notifications.push_back(notification);
        notification->Initialize();
    }

protected:
    void OnLateInitialize() override;

private:
    /// A new butterfly shows the heaven badge again.
    void OnNewButterfly(const HeavenNewButterflyEvent&) { Reset(NotificationType::Heaven); }

    std::unique_ptr<JsonDiskStorageService> _storage;
};
