#include "game/profile/data/GameSettingsData.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/Log.h"

using ValuesTypes = GameSettingsData::GameRemoteSettings::ValuesTypes;

namespace {

constexpr std::array<const char*, 23> Names = {
    "SkipTimer",      "PushTimer",     "InterStart",        "InterPeriod",  "Connection",       "StagePreset",
    "StagePrice",     "RateUsStage",   "InterType",         "InterPeriodSecond", "LoadAdsOnStart", "AudioAdsHell",
    "AudioAdsHeaven", "AudioAdsDaily", "AudioAdsDelay",     "Promo",        "AdsQueueType",     "AdBreakWindow",
    "RewardToInter",  "App_open",      "App_Open_First_n",  "App_Open_interval_n", "InterTime",
};

}  // namespace

std::string ToString(ValuesTypes type) {
    const auto index = static_cast<size_t>(type);
    return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(type));
}

void GameSettingsData::GameRemoteSettings::Lock() {
    IsCanWrite = false;
    engine::Log::Info("Lock remote values : ");
    for (const RemoveValue& entry : Values) engine::Log::Info(ToString(entry.Type) + ":" + std::to_string(entry.Value));
}

void GameSettingsData::GameRemoteSettings::SetValue(ValuesTypes type, int value) {
    if (!IsCanWrite) return;
    auto found = std::find_if(Values.begin(), Values.end(), [type](const RemoveValue& e) { return e.Type == type; });
    if (found != Values.end()) found->Value = value;
}

int GameSettingsData::GameRemoteSettings::GetValue(ValuesTypes type) const {
    auto found = std::find_if(Values.begin(), Values.end(), [type](const RemoveValue& e) { return e.Type == type; });
    return found != Values.end() ? found->Value : 0;
}

bool GameSettingsData::GameRemoteSettings::Has(ValuesTypes type) const {
    return std::any_of(Values.begin(), Values.end(), [type](const RemoveValue& e) { return e.Type == type; });
}

bool GameSettingsData::GameRemoteSettings::Check() const {
    std::set<ValuesTypes> seen;
    for (const RemoveValue& entry : Values)
        if (!seen.insert(entry.Type).second) return false;
    return true;
}
