#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/AnalyticsService.h"

/// The one sender of the game's named analytics events. Every event carries "Scene" (the
/// active scene) and "Window" (the active window, or "None") before the caller's parameters.
/// Events are dropped until the analytics dependency check has succeeded.
class AnalyticsEventService : public engine::Behaviour {
public:
    /// The registered service, else one found in the loaded scenes, else a new one; never null
    /// while a world runs.
    static AnalyticsEventService* Instance();

    /// Errors are logged, never raised; blanks in the name become "_".
    void CustomEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& extra = {});
    /// Sends the event to the service as it stands, without the Scene and Window parameters
    /// (revenue events); dropped before the check has succeeded, failures swallowed.
    void SendDirect(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters);
    /// The dependency check has succeeded.
    bool IsReady() const { return _instanceReference && _available->load(); }

protected:
    void Awake() override;

private:
    inline static engine::Ref<AnalyticsEventService> _instance;
    std::shared_ptr<engine::AnalyticsService> _instanceReference;
    // Written by the check's worker thread, read here.
    std::shared_ptr<std::atomic<bool>> _available = std::make_shared<std::atomic<bool>>(false);
    std::vector<engine::AnalyticsParameter> _parameters;
};
