#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/serial/Json.h"

namespace engine {

/// One named parameter of an analytics event: a text or a number.
struct AnalyticsParameter {
    std::string Name;
    Json Value;
};

/// The analytics service's local stand-in, configured by the "analytics" section of the
/// services settings: {"dependencies": "available" or "unavailable", "checkSeconds": 0}.
/// The dependency check takes `checkSeconds` of the run's real time and then ends on a worker
/// thread, as the real service's does.
class AnalyticsService : public std::enable_shared_from_this<AnalyticsService> {
public:
    enum class DependencyStatus { Available, Unavailable };

    /// Reads its settings now.
    static std::shared_ptr<AnalyticsService> Create();
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    /// Starts the check; `done` runs on a worker thread, so it may only store its result.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    /// Blocks until the running check (if any) has ended (tests, shutdown).
    void WaitForCheck();

    /// Sends one event; the parameters keep their order. Safe from any thread.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});

private:
    AnalyticsService() = default;

    DependencyStatus _status = DependencyStatus::Available;
    double _checkSeconds = 0;
    std::mutex _lock;
    std::thread _check;
};

}  // namespace engine
