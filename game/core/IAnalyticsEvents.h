#pragma once

#include <string_view>

/// The app core's named analytics events (window shows and closes) as the base sends them,
/// without extra parameters; the app wires the analytics sender to it.
class IAnalyticsEvents {
public:
    virtual ~IAnalyticsEvents() = default;
    virtual void CustomEvent(std::string_view name) = 0;
};
