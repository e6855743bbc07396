#pragma once

#include <string_view>
#include <vector>

#include "engine/services/AnalyticsService.h"

/// The app core's named analytics events (window shows and closes) as the base sends them,
/// without extra parameters, and the profile's revenue events; the app wires the analytics
/// sender to it.
class IAnalyticsEvents {
public:
    virtual ~IAnalyticsEvents() = default;
    virtual void CustomEvent(std::string_view name) = 0;
    /// The event as it stands, without the scene and window parameters (revenue events).
    virtual void SendDirect(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters) = 0;
};
