/*
 * Fetches the remote values once and copies those that are whole numbers into the profile's remote
 * settings. GetConfig starts the fetch, its answer leads to OnRemoteConfigUpdateEvent, and that
 * asks GetValueFromRemote for each setting before telling the listeners of OnUpdate. The service
 * is looked up afresh at each step and may be missing.
 */
#include "game/services/RemoteConfigAdapter.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsAppManager.h"

namespace {

std::shared_ptr<engine::RemoteConfigService> ConfigService() {
    AnalyticsAppManager* analytics = Manager<AnalyticsAppManager>::Instance();
    return analytics ? analytics->Config : nullptr;
}

// Surrounding blanks and a leading sign are allowed, as the remote console writes them.
bool ParseInt(std::string_view text, int& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand: " +15 "
    // becomes "15".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12.5" stops at the dot and fails, and a number too large
    // for int fails through the error code.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void RemoteConfigAdapter::GetConfig() {
    if (_isFetched) return;
    engine::Log::Info("Fetch config");
    // Set before the request goes out, so a second call can't start another fetch while the first
    // is pending.
    _isFetched = true;
    const auto service = ConfigService();
    if (!service) return;
    // An adapter gone before the answer (its holder was dropped) is not called.
    service->FetchAndActivate(
        [this, alive = std::weak_ptr<const bool>(_alive)](engine::RemoteConfigService::FetchStatus) {
            if (!alive.expired()) OnRemoteConfigUpdateEvent();
        });
}

bool RemoteConfigAdapter::GetValueFromRemote(GameSettingsData::GameRemoteSettings::ValuesTypes type, int& value) const {
    value = -1;
    const auto service = ConfigService();
    if (!service) return false;
    // A separate variable is needed because parsing "12abc" stores 12 before it is rejected; this
    // way the caller still sees -1.
    int parsed = 0;
    if (!ParseInt(service->GetValue(ToString(type)), parsed)) return false;
    value = parsed;
    return true;
}

void RemoteConfigAdapter::OnRemoteConfigUpdateEvent() {
    const auto service = ConfigService();
    engine::Log::Info("On get Remote Config, total params count = " +
                      std::to_string(service ? service->ValueCount() : 0));
    ProviderManager* provider = Manager<ProviderManager>::Instance();
    if (provider) {
        auto& settings = provider->Data().SettingsData().RemoveSettings();
        // The loop walks a copy of the list, so SetValue can change the settings without
        // disturbing it. A setting with no usable remote value keeps what it had.
        for (const auto& entry : std::vector(settings.Values)) {
            int value = 0;
            if (GetValueFromRemote(entry.Type, value)) settings.SetValue(entry.Type, value);
            else engine::Log::Info("Remote value not exist " + ToString(entry.Type));
        }
    }
    engine::Log::Info("Remove config updated.");
    // Set before the listeners run, so IsUpdated already answers true inside them.
    _isUpdated = true;
    OnUpdate.Invoke();
}
