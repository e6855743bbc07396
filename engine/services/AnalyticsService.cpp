/*
 * Records analytics events in the services journal and plays out a dependency check whose outcome
 * comes from the settings. Create reads the outcome and the duration once; CheckAndFixDependencies
 * waits that long through the scheduler, then starts a thread that hands the outcome to the
 * caller. _lock guards the thread handle, which WaitForCheck joins before a new check replaces it
 * and before the service is destroyed.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/services/ServiceScheduler.h"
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
    ServicesJournal::Record(Service, "checkDependencies", {{"seconds", _checkSeconds}});
    std::weak_ptr<AnalyticsService> self = weak_from_this();
    // The check takes its time on the run's clock, then ends on a worker thread.
    World::Current().System<ServiceScheduler>().After(_checkSeconds, [self, done = std::move(done)]() mutable {
        // The delay holds just a weak reference, so the service can be destroyed meanwhile; `done`
        // is then never called and no outcome is recorded.
        auto service = self.lock();
        if (!service) return;
        // Assigning to a std::thread that is still joinable terminates the program, so an earlier
        // worker is joined first. The call stands before the guard because WaitForCheck takes the
        // same non-recursive mutex.
        service->WaitForCheck();
        std::lock_guard lock(service->_lock);
        // The worker takes copies: it must not reach into the service, which may be gone first,
        // nor the world's clock or the journal, which the main thread writes for it.
        service->_check = std::thread([status = service->_status, done = std::move(done)] {
            MainThreadQueue::Post([status] {
                ServicesJournal::Record(
                    Service, "dependencies",
                    {{"status", status == DependencyStatus::Available ? "available" : "unavailable"}});
            });
            if (done) done(status);
        });
    });
}

void AnalyticsService::WaitForCheck() {
    std::lock_guard lock(_lock);
    if (_check.joinable()) _check.join();
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json list = Json::array();
    // Pairs in an array keep the order and any repeated names, as in [["level", 3], ["mode",
    // "hard"]].
    for (const AnalyticsParameter& parameter : parameters)
        list.push_back(Json::array({parameter.Name, parameter.Value}));
    ServicesJournal::Record(Service, "event", {{"name", name}, {"parameters", std::move(list)}});
}

}  // namespace engine
