/*
 * Loads the event tokens and guards the remotely adjustable values. Init reads a JSON list into a
 * map that GetEventKey queries; a missing or unreadable file is logged and leaves the map empty.
 * The remote values accept writes through SetValue until Lock is called, then SetValue changes
 * nothing. Find serves reading, writing and the presence test alike, so all three act on the first
 * entry of a type.
 */
#include "game/profile/data/GameSettingsData.h"

#include <array>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/utils/Utils.h"

using RemoteSettings = GameSettingsData::GameRemoteSettings;

void GameSettingsData::Init() {
    engine::Time::SetTargetFrameRate(60);
    // Cleared before any early return, so a repeated call cannot leave tokens from an earlier
    // load.
    _events = {};
    if (_eventsFile.empty()) return;
    const std::optional<std::string> text = engine::Assets::ReadText(_eventsFile);
    if (!text) {
        engine::Log::Error("[NonFatal] No events file " + _eventsFile + "; no attribution tokens");
        return;
    }
    std::vector<EventToken> tokens;
    try {
        tokens = Utils::FromJson<std::vector<EventToken>>(*text);
    } catch (const std::exception& error) {
        engine::Log::Error("[NonFatal] Cant read events file " + _eventsFile + ": " + error.what());
        return;
    }
    for (EventToken& entry : tokens) {
        // emplace keeps the existing entry: after "a" with token "1", a second "a" with "2" leaves
        // "1". The warning names only the file because the entry's strings may already have been
        // moved from.
        if (!_events.emplace(std::move(entry.eventName), std::move(entry.token)).second)
            engine::Log::Warning("Events file " + _eventsFile + " repeats an event name; the first token counts");
    }
}

std::string GameSettingsData::GetEventKey(std::string_view eventName) const {
    const auto found = _events.find(std::string(eventName));
    return found == _events.end() ? std::string() : found->second;
}

void GameSettingsData::OnLoaded() const {
    // Missing settings and a repeated type are both only logged; loading goes on.
    if (!_removeSettings || !_removeSettings->Check())
        engine::Log::Error(Name() + " (GameSettingsData) Error on Remove Settings");
}

GameSettingsData::GameRemoteSettings& GameSettingsData::RemoveSettings() {
    if (!_removeSettings) _removeSettings = GameRemoteSettings();
    return *_removeSettings;
}

void RemoteSettings::Lock() {
    IsCanWrite = false;
    engine::Log::Info("Lock remote values : ");
    for (const RemoveValue& entry : Values) engine::Log::Info(ToString(entry.Type) + ":" + std::to_string(entry.Value));
}

const RemoteSettings::RemoveValue* RemoteSettings::Find(ValuesTypes type) const {
    for (const RemoveValue& entry : Values)
        if (entry.Type == type) return &entry;
    return nullptr;
}

void RemoteSettings::SetValue(ValuesTypes type, int value) {
    if (!IsCanWrite) return;
    // Only types already listed can be set; an unlisted one is ignored, not added. Find returns a
    // const pointer for the readers' sake, and the cast is valid because this method is not const.
    if (const RemoveValue* entry = Find(type)) const_cast<RemoveValue*>(entry)->Value = value;
}

int RemoteSettings::GetValue(ValuesTypes type) const {
    const RemoveValue* entry = Find(type);
    // 0 can mean either a stored 0 or no entry; Has tells the two apart.
    return entry ? entry->Value : 0;
}

bool RemoteSettings::Has(ValuesTypes type) const { return Find(type) != nullptr; }

bool RemoteSettings::Check() const {
    // Marks each type number as it is met: types 3, 5, 3 fail at the third entry.
    std::array<bool, 64> seen{};
    for (const RemoveValue& entry : Values) {
        const auto index = static_cast<size_t>(entry.Type);
        if (index >= seen.size()) continue;  // no such setting: it cannot clash with a known one
        if (seen[index]) return false;
        seen[index] = true;
    }
    return true;
}

std::string ToString(RemoteSettings::ValuesTypes type) {
    static constexpr std::array<std::string_view, RemoteSettings::ValuesTypesCount> names = {
        "SkipTimer",        "PushTimer",           "InterStart",     "InterPeriod",
        "Connection",       "StagePreset",         "StagePrice",     "RateUsStage",
        "InterType",        "InterPeriodSecond",   "LoadAdsOnStart", "AudioAdsHell",
        "AudioAdsHeaven",   "AudioAdsDaily",       "AudioAdsDelay",  "Promo",
        "AdsQueueType",     "AdBreakWindow",       "RewardToInter",  "App_open",
        "App_Open_First_n", "App_Open_interval_n", "InterTime",
    };
    // A name's position is its setting's number, so 3 gives "InterPeriod". A negative number
    // becomes a huge index and falls through to plain digits, so -1 prints as "-1".
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(type));
}
