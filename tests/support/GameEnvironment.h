#pragma once

#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/services/AttributionService.h"
#include "engine/services/ServicesJournal.h"
#include "engine/services/ServicesSettings.h"
#include "game/app/GameMasterManager.h"
#include "tests/support/TempFolder.h"

namespace engine {

/// A fresh data folder, preferences, services settings and asset cache for one game test;
/// the journal goes to memory. Restores the defaults afterwards.
class GameEnvironment {
public:
    GameEnvironment() {
        DataFolder::Set(_data.Path());
        Reset();
        ServicesJournal::UseMemory(true);
        ServicesJournal::ClearMemory();
    }
    ~GameEnvironment() {
        ServicesJournal::UseMemory(false);
        Reset();
        DataFolder::Set({});
    }
    GameEnvironment(const GameEnvironment&) = delete;
    GameEnvironment& operator=(const GameEnvironment&) = delete;

    const TempFolder& Data() const { return _data; }
    /// Writes "services.json" (read again at the next use).
    void WriteServices(const std::string& json) const {
        std::ofstream(_data / "services.json") << json;
        ServicesSettings::Reload();
    }

private:
    static void Reset() {
        PreferenceStore::Reset();
        ServicesSettings::Reload();
        Assets::ClearCache();  // the remote settings are changed in the shared settings asset
        Scenes::ReloadList();
        MainThreadQueue::Clear();
        DeviceFacts::Reset();
        AttributionService::Reset();
        GameMasterManager::IsDebug = false;
    }

    TempFolder _data;
};

}  // namespace engine
