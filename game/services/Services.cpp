#include "game/services/Services.h"

#include "engine/core/Log.h"

Services::Services()
    : _runtimeStorage(std::make_unique<RuntimeStorageService>()),
      _removeConfigAdapter(std::make_unique<RemoteConfigAdapter>()) {}

void Services::LateInitialize() { engine::Log::Info("Late Initialize"); }
