#include "game/profile/data/Data.h"

#include "engine/core/Log.h"

namespace Data {

GameSettingsData& Data::SettingsData() {
    if (const auto& settings = _settingsData.Get()) return *settings;
    if (!_fallback) _fallback = std::make_shared<GameSettingsData>();
    return *_fallback;
}

void Data::Init() {
    if (!_settingsData.Get()) engine::Log::Error("[Critical] The game settings asset '" + _settingsData.Path() + "' is missing");
    if (!SettingsData().RemoveSettings().Check()) engine::Log::Error("[Critical] The remote settings list a type twice");
}

}  // namespace Data
