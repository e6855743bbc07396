/*
 * Gates the SDK's events behind an asynchronous dependency check. Start registers one provider and
 * begins the check, whose answer crosses from the worker thread through a shared atomic flag.
 * Until that flag is true, app() yields null and SendEvent drops the event.
 */
#include "game/services/publisher/PublisherAnalyticsProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/AnalyticsAppManager.h"

namespace Ruskel {

std::shared_ptr<engine::AnalyticsService> PublisherAnalyticsProvider::app() {
    return _connected->load() ? _app : nullptr;
}

void PublisherAnalyticsProvider::SendEvent(std::string_view name) {
    // The local shared_ptr keeps the app alive for the length of the call.
    if (auto connected = app()) connected->LogEvent(name);
}

void PublisherAnalyticsProvider::Awake() {
    if (!instance.Get()) instance = engine::FindObjectOfType<PublisherAnalyticsProvider>();
}

void PublisherAnalyticsProvider::Start() {
    if (!instance.Get()) instance = this;
    // A second provider gives way to the registered one (the registered one stays).
    if (instance.Get() != this && engine::FindObjectsOfType<PublisherAnalyticsProvider>().size() >= 2) {
        engine::Destroy(&GetGameObject());
        return;
    }
    if (!GetTransform().Parent()) engine::DontDestroyOnLoad(&GetGameObject());
    AnalyticsAppManager* apps = Manager<AnalyticsAppManager>::Instance();
    if (!apps || !apps->App) return;
    _app = apps->App;
    // A fresh flag for each check: the callback holds its own copy of the pointer, so a late
    // answer from an earlier check cannot mark this one connected.
    _connected = std::make_shared<std::atomic<bool>>(false);
    // The check ends on a worker thread: it only stores its answer.
    _app->CheckAndFixDependencies([connected = _connected](engine::AnalyticsService::DependencyStatus status) {
        if (status == engine::AnalyticsService::DependencyStatus::Available) connected->store(true);
        else engine::Log::Error("[Ruskel SDK] Could not resolve all analytics dependencies: Unavailable");
    });
}

}  // namespace Ruskel
