#pragma once

#include <functional>
#include <string_view>

#include "game/core/IAnalyticsEvents.h"
#include "game/services/AnalyticsEventService.h"

/// The app core's named analytics events (scene loads, window shows and closes), sent without
/// extra parameters through the analytics sender (tests put a recorder in `Sender`), and the
/// revenue events, sent as they stand.
class AnalyticsEvents final : public IAnalyticsEvents {
public:
    inline static std::function<void(std::string_view)> Sender;

    static AnalyticsEvents& Instance() {
        static AnalyticsEvents events;
        return events;
    }

    void CustomEvent(std::string_view name) override {
        if (Sender) Sender(name);
        else AnalyticsEventService::Instance()->CustomEvent(name);
    }

    void SendDirect(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters) override {
        if (AnalyticsEventService* analytics = AnalyticsEventService::Instance())
            analytics->SendDirect(name, parameters);
    }
};
