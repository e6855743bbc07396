#pragma once

#include <memory>

#include "game/core/ads/AdSource.h"
#include "game/core/ads/AdType.h"

class IAdvertisementService;
struct LevelStartEvent;

/// Base of the interstitial pacing systems: lets `StartDelay` level starts pass, then counts
/// through OnCount; the subtypes decide when a show is allowed. Main thread only.
class InterstitialSystem : public std::enable_shared_from_this<InterstitialSystem> {
public:
    int StartDelay = 0;
    int StartDelayCounter = 0;
    /// Off: level starts are not counted.
    bool Enable = false;

    virtual ~InterstitialSystem() = default;

    virtual void RemoveCount(int) {}
    virtual bool IsCanShow() const { return StartDelayCounter >= StartDelay; }
    virtual void OnShowed() {}
    virtual void OnReset() {}
    virtual void OnInit() {}
    virtual void OnCount() {}

    /// Subscribes to the service's finished videos (once) and to level starts, then OnInit.
    /// The system must be held by a shared_ptr.
    void Init(IAdvertisementService& service);
    /// Ends both subscriptions; `service` must be the one given to Init.
    void Dispose(IAdvertisementService& service);
    void SetEnable(bool enable) { Enable = enable; }
    void Count(int i);
    void ResetTo(int) { OnReset(); }

    /// Counts usual and bonus level starts while enabled and not yet allowed to show.
    void OnLevelStart(const LevelStartEvent& e);
    /// An interstitial of a level start resets and marks a show; a rewarded skip resets.
    void OnInterCompletedCompleted(AdSource source, AdType type, bool shown);

private:
    int _videoCompletedToken = 0;
};
