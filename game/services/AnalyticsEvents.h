#pragma once

#include <functional>
#include <string_view>

#include "game/services/AnalyticsEventService.h"

/// The app core's named analytics events (scene loads, window shows and closes), sent without
/// extra parameters through the analytics sender; tests put a recorder in `Sender`.
struct AnalyticsEvents {
    inline static std::function<void(std::string_view)> Sender;

    static void CustomEvent(std::string_view name) {
        if (Sender)
            Sender(name);
        else
            AnalyticsEventService::Instance()->CustomEvent(name);
    }
};
