#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/AnalyticsService.h"

namespace Ruskel {

/// The SDK's connection to the analytics service: once the service's dependency check has
/// passed, the SDK's events go to its default app. One per run; survives scene loads.
class PublisherAnalyticsProvider : public engine::Behaviour {
public:
    inline static engine::Ref<PublisherAnalyticsProvider> instance;

    /// The default app once connected; null before.
    static std::shared_ptr<engine::AnalyticsService> app();
    /// Sends an event without parameters through the app; dropped before it is connected.
    static void SendEvent(std::string_view name);

    void Awake() override;
    void Start() override;

private:
    inline static std::shared_ptr<engine::AnalyticsService> _app;
    inline static std::shared_ptr<std::atomic<bool>> _connected = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Ruskel
