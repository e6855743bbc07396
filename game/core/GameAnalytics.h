#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

/// The app core's named analytics events (scene loads, window shows and closes). The services
/// point `Sender` at the analytics sender; until they do, each event is only logged.
struct GameAnalytics {
    inline static std::function<void(std::string_view)> Sender;

    static void CustomEvent(std::string_view name) {
        if (Sender)
            Sender(name);
        else
            engine::Log::Info("[Analytics] " + std::string(name));
    }
};
