#pragma once

#include <memory>

#include "engine/assets/AssetRef.h"
#include "game/profile/data/GameSettingsData.h"

namespace Data {

/// The root of the static game tables, owned by ProviderManager for the run. The tables
/// themselves join it as they are built; for now it carries the game settings.
class Data {
public:
    /// The game settings; never null (an empty settings object when the asset is missing).
    GameSettingsData& SettingsData();

    /// Once, when the provider is created: the settings, then the active variant tables.
    void Init();
    /// At the start-up hand-over: the tables take their remote values.
    void GetRemoveConfig() {}

    template <class V>
    void Fields(V& v) {
        v("_settingsData", _settingsData);
    }

private:
    engine::AssetRef<GameSettingsData> _settingsData;
    std::shared_ptr<GameSettingsData> _fallback;
};

}  // namespace Data
