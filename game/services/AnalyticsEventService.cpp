/*
 * Finds or creates the single event sender, connects it to the analytics service, and passes
 * events on once the dependency check has succeeded. Awake starts that check, whose answer arrives
 * through a shared flag that IsReady reads before each send. CustomEvent adds context and tidies
 * the name, while SendDirect forwards its input untouched.
 */
#include "game/services/AnalyticsEventService.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/assets/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "game/services/AnalyticsAppManager.h"
#include "game/services/ServicesProfile.h"

AnalyticsEventService* AnalyticsEventService::Instance() {
    // An instance already being destroyed is passed over, so callers never get one about to
    // vanish.
    if (AnalyticsEventService* live = _instance.Get(); live && !live->IsDestroying()) return live;
    if (AnalyticsEventService* found = engine::FindObjectOfType<AnalyticsEventService>()) {
        _instance = found;
        return found;
    }
    return engine::GameObject::Create("AnalyticsEventService")->AddComponent<AnalyticsEventService>();
}

void AnalyticsEventService::Awake() {
    if (!_instance.Get()) _instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
    AnalyticsAppManager* apps = Manager<AnalyticsAppManager>::Instance();
    // Without a service the reference stays null, so IsReady stays false and events are dropped.
    if (!apps || !apps->App) return;
    _instanceReference = apps->App;
    _instanceReference->CheckAndFixDependencies(
        [available = _available](engine::AnalyticsService::DependencyStatus status) {
            if (status == engine::AnalyticsService::DependencyStatus::Available) {
                available->store(true);
                return;
            }
            // The callback runs on a worker thread, so the log call is handed to the main thread.
            engine::MainThreadQueue::Post(
                [] { engine::Log::Error("Could not resolve all analytics dependencies; analytics events stay off"); });
        });
}

void AnalyticsEventService::CustomEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& extra) {
    if (!IsReady()) return;
    // Reading the scene and window is inside the try as well, so a failure there is logged too.
    try {
        // One list reused for every event, so a steady stream of events allocates little.
        _parameters.clear();
        _parameters.push_back({"Scene", engine::World::Current().ActiveScene().Name});
        const std::string window = ServicesProfile::ActiveWindowName();
        _parameters.push_back({"Window", window.empty() ? std::string("None") : window});
        _parameters.insert(_parameters.end(), extra.begin(), extra.end());
        engine::Log::Info("<color=green>SEND ANALYTIC EVENT: </color>" + std::string(name));
        std::string sent(name);
        // Works on a copy: "Level Start" is sent as "Level_Start", while the log lines keep the
        // caller's spelling.
        std::replace(sent.begin(), sent.end(), ' ', '_');
        _instanceReference->LogEvent(sent, _parameters);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Analytics event '") + std::string(name) + "' failed: " + error.what());
    }
}

void AnalyticsEventService::SendDirect(std::string_view name,
                                       const std::vector<engine::AnalyticsParameter>& parameters) {
    if (!IsReady()) return;
    try {
        _instanceReference->LogEvent(name, parameters);
    } catch (...) {}
}
