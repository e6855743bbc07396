/*
 * Connects a pacing system to finished videos and level starts, and routes both into the hooks
 * that subtypes override. Level starts first fill the start delay and then reach OnCount; a
 * matching finished video reaches OnReset and, for an interstitial, OnShowed.
 */
#include "game/services/ads/InterstitialSystem.h"

#include "game/core/ads/IAdvertisementService.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/LevelLifeEvents.h"
#include "game/services/ServicesProfile.h"

void InterstitialSystem::Init(IAdvertisementService& service) {
    auto& completed = service.OnVideoCompleted();
    completed.RemoveListener(_videoCompletedToken);
    // The service owns its system, so the system outlives this listener.
    _videoCompletedToken = completed.AddListener(
        [this](AdSource source, AdType type, bool shown) { OnInterCompletedCompleted(source, type, shown); });
    if (EventManager* bus = Manager<EventManager>::Instance()) {
        const auto handler = EventHandler<LevelStartEvent>::Bind<&InterstitialSystem::OnLevelStart>(shared_from_this());
        // Unsubscribing first keeps a second Init from counting each level start twice.
        bus->Unsubscribe(handler);
        bus->Subscribe(handler);
    }
    OnInit();
}

void InterstitialSystem::Dispose(IAdvertisementService& service) {
    service.OnVideoCompleted().RemoveListener(_videoCompletedToken);
    _videoCompletedToken = 0;
    if (EventManager* bus = Manager<EventManager>::Instance())
        bus->Unsubscribe(EventHandler<LevelStartEvent>::Bind<&InterstitialSystem::OnLevelStart>(shared_from_this()));
}

void InterstitialSystem::Count(int i) {
    // Past the delay, i is ignored and one OnCount runs; the call that completes the delay does
    // not count yet.
    if (StartDelayCounter >= StartDelay) OnCount();
    else StartDelayCounter += i;
}

void InterstitialSystem::OnLevelStart(const LevelStartEvent& e) {
    if (!Enable || IsCanShow()) return;
    // Daily and event levels do not count.
    if (!e.Level || ServicesProfile::LevelType(*e.Level) >= 2) return;
    // With the counter system, StartDelay 2 and Period 3, starts 1 and 2 fill the delay, 3 to 5
    // count, and a show is allowed after the fifth.
    if (StartDelayCounter >= StartDelay) OnCount();
    else StartDelayCounter += 1;
}

void InterstitialSystem::OnInterCompletedCompleted(AdSource source, AdType type, bool) {
    if (type == AdType::Interstitial && source == AdSource::LevelStart) {
        OnReset();
        OnShowed();
    } else if (type == AdType::Reward && source == AdSource::Skip) {
        OnReset();
    }
}
