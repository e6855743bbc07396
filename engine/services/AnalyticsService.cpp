#include "engine/services/AnalyticsService.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/services/ServicesJournal.h"
#include "engine/services/ServicesSettings.h"

namespace engine {
namespace {

constexpr std::string_view Service = "analytics";

}  // namespace

std::shared_ptr<AnalyticsService> AnalyticsService::Create() {
    std::shared_ptr<AnalyticsService> service(new AnalyticsService());
    const Json& settings = ServicesSettings::Section(Service);
    const std::string status = ServicesSettings::Text(settings, "dependencies", "available");
    if (status != "available" && status != "unavailable")
        Log::Warning("services.json: analytics dependencies '" + status + "' is unknown; available is used");
    service->_status = status == "unavailable" ? DependencyStatus::Unavailable : DependencyStatus::Available;
    service->_checkSeconds = std::max(ServicesSettings::Number(settings, "checkSeconds", 0.0), 0.0);
    return service;
}

AnalyticsService::~AnalyticsService() { WaitForCheck(); }

void AnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    WaitForCheck();
    ServicesJournal::Record(Service, "checkDependencies");
    std::lock_guard lock(_lock);
    // The worker takes copies: it must not reach into the service, which may be gone first.
    _check = std::thread([status = _status, seconds = _checkSeconds, done = std::move(done)] {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        ServicesJournal::Record(Service, "dependencies",
                                {{"status", status == DependencyStatus::Available ? "available" : "unavailable"}});
        if (done) done(status);
    });
}

void AnalyticsService::WaitForCheck() {
    std::lock_guard lock(_lock);
    if (_check.joinable()) _check.join();
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json list = Json::array();
    for (const AnalyticsParameter& parameter : parameters) list.push_back(Json::array({parameter.Name, parameter.Value}));
    ServicesJournal::Record(Service, "event", {{"name", name}, {"parameters", std::move(list)}});
}

}  // namespace engine
