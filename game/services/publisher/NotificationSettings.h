#pragma once

#include <string>
#include <vector>

#include "game/core/DataAsset.h"

namespace Notifications {

struct NotificationDescription {
    std::string _title;
    std::string _message;

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_message", _message);
    }
};

/// The SDK's daily reminders, one a day in list order.
class NotificationSettings : public DataAsset {
public:
    std::vector<NotificationDescription> _notifications;

    template <class V>
    void Fields(V& v) {
        v("_notifications", _notifications);
    }
};

}  // namespace Notifications
