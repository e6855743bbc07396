#pragma once

#include <memory>

#include "engine/services/RemoteConfigService.h"
#include "game/core/Manager.h"

/// Holds the remote configuration service's instance for the run (the analytics app joins it
/// with the analytics stand-in).
class AnalyticsAppManager : public Manager<AnalyticsAppManager> {
public:
    std::shared_ptr<engine::RemoteConfigService> Config;

protected:
    void OnAwaken() override { Config = engine::RemoteConfigService::Create(); }
};
