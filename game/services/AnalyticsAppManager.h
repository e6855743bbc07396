#pragma once

#include <memory>

#include "engine/services/AnalyticsService.h"
#include "engine/services/RemoteConfigService.h"
#include "game/core/Manager.h"

/// Holds the run's instances of the analytics service and the remote configuration service.
class AnalyticsAppManager : public Manager<AnalyticsAppManager> {
public:
    std::shared_ptr<engine::AnalyticsService> App;
    std::shared_ptr<engine::RemoteConfigService> Config;

protected:
    void OnAwaken() override {
        App = engine::AnalyticsService::Create();
        Config = engine::RemoteConfigService::Create();
    }
};
