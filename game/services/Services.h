#pragma once

#include <memory>

#include "game/core/storage/RuntimeStorageService.h"
#include "game/services/RemoteConfigAdapter.h"

/// The one holder of the outside-service adapters, built once at start-up; building it starts
/// the remote fetch. The ad, audio-ad and local-notification adapters join it with their
/// stand-ins; until then their forwards do nothing.
class Services {
public:
    /// Needs AnalyticsAppManager and ProviderManager to exist.
    Services();

    IStorageService& RuntimeStorage() { return *_runtimeStorage; }
    RemoteConfigAdapter& RemoveConfigAdapter() { return *_removeConfigAdapter; }

    /// The ad service builds its pacing from the remote settings (after the controllers exist).
    void GetRemoveConfig() {}
    void Initialize() {}
    void LateInitialize();

private:
    std::unique_ptr<RuntimeStorageService> _runtimeStorage;
    std::unique_ptr<RemoteConfigAdapter> _removeConfigAdapter;
};
