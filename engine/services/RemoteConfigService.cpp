/*
 * Serves configuration values from the settings as if they had been fetched. Create reads the
 * mode, the delay and the values into _remote; FetchAndActivate waits out the delay and, in the
 * delivered mode, copies them into _active. GetValue looks in _active, so nothing is visible
 * before a fetch has succeeded.
 */
#include "engine/services/RemoteConfigService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/services/ServicesJournal.h"
#include "engine/services/ServicesSettings.h"

namespace engine {
namespace {

constexpr std::string_view Service = "remoteConfig";

const char* ModeName(RemoteConfigService::Mode mode) {
    switch (mode) {
        case RemoteConfigService::Mode::Delivered: return "delivered";
        case RemoteConfigService::Mode::Failed: return "failed";
        case RemoteConfigService::Mode::Never: return "never";
    }
    return "delivered";
}

}  // namespace

std::shared_ptr<RemoteConfigService> RemoteConfigService::Create() {
    std::shared_ptr<RemoteConfigService> service(new RemoteConfigService());
    const Json& settings = ServicesSettings::Section(Service);
    if (auto mode = settings.find("mode"); mode != settings.end()) {
        // A mode that is not a string becomes an empty name, which matches no mode below and ends
        // in the same warning as an unknown word.
        const std::string name = mode->is_string() ? mode->get<std::string>() : std::string();
        if (name == "delivered") service->_mode = Mode::Delivered;
        else if (name == "failed") service->_mode = Mode::Failed;
        else if (name == "never") service->_mode = Mode::Never;
        else
            Log::Warning("services.json: remoteConfig mode '" + DumpCompact(*mode) + "' is unknown; delivered is used");
    }
    // A missing delay keeps the member's default of 1 second, and a negative one becomes 0.
    service->_delay = std::max(ServicesSettings::Number(settings, "delay", service->_delay), 0.0);
    if (auto values = settings.find("values"); values != settings.end() && values->is_object())
        for (auto it = values->begin(); it != values->end(); ++it)
            // Remote values are texts; numbers written bare are taken as their text.
            service->_remote[it.key()] = it->is_string() ? it->get<std::string>() : DumpCompact(*it);
    return service;
}

void RemoteConfigService::FetchAndActivate(std::function<void(FetchStatus)> done) {
    ServicesJournal::Record(Service, "fetch", {{"mode", ModeName(_mode)}, {"delay", _delay}});
    // The fetch is journaled first, then `done` is dropped uncalled, so callers must not depend on
    // an answer.
    if (_mode == Mode::Never) return;
    std::weak_ptr<RemoteConfigService> self = weak_from_this();
    World::Current().System<ServiceScheduler>().After(_delay, [self, done = std::move(done)] {
        // If the service is gone when the delay ends, neither a result is recorded nor `done`
        // called.
        auto service = self.lock();
        if (!service) return;
        const bool delivered = service->_mode == Mode::Delivered;
        // Replaces the whole active set. A failed fetch leaves the earlier values active, and the
        // count recorded below is then theirs.
        if (delivered) service->_active = service->_remote;
        ServicesJournal::Record(Service, delivered ? "delivered" : "failed",
                                {{"values", static_cast<int>(service->_active.size())}});
        if (done) done(delivered ? FetchStatus::Success : FetchStatus::Failure);
    });
}

std::string RemoteConfigService::GetValue(std::string_view key) const {
    // The map's transparent comparator allows a lookup by string_view without building a
    // std::string.
    const auto found = _active.find(key);
    return found == _active.end() ? std::string() : found->second;
}

}  // namespace engine
