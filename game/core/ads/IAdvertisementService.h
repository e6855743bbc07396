#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/CallbackList.h"
#include "game/core/ads/AdSource.h"
#include "game/core/ads/AdType.h"

class InterstitialSystem;

/// The ad service that the game reaches through Services: interstitials with their pacing,
/// and the event of a finished video.
class IAdvertisementService {
public:
    /// A request's end, with whether an ad was shown.
    using OnEnd = std::function<void(bool)>;
    /// Raised once per finished video: (placement of the request, kind, shown). Rewarded videos
    /// report AdSource::None; their rewards are paid by the request's own callback, never here.
    using VideoCompletedEvent = engine::CallbackList<AdSource, AdType, bool>;

    virtual ~IAdvertisementService() = default;

    /// The pacing system; null until the remote settings chose one.
    virtual std::shared_ptr<::InterstitialSystem> InterstitialSystem() const = 0;
    virtual void SetInterstitialSystem(std::shared_ptr<::InterstitialSystem> system) = 0;
    virtual bool IsRewardReady() const = 0;
    virtual bool IsInterReady() const = 0;
    virtual bool IsAdsEnable() const = 0;
    virtual void SetIsAdsEnable(bool enable) = 0;
    virtual bool IsBannerShowed() const = 0;
    virtual void SetIsBannerShowed(bool showed) = 0;
    virtual bool IsBannerLoaded() const = 0;
    virtual void SetIsBannerLoaded(bool loaded) = 0;
    /// The cool-down has passed, the pacing allows one and an interstitial is ready.
    virtual bool IsCanShowInterstitial() const = 0;
    virtual VideoCompletedEvent& OnVideoCompleted() = 0;
    virtual void Initialize() = 0;
    virtual void LateInitialize() = 0;
    virtual bool ShowRewardedVideo(std::string_view from, OnEnd onEnd) = 0;
    virtual bool ShowInterstitialVideo(std::string_view from, OnEnd onEnd) = 0;
    virtual bool ShowRewardedVideo(AdSource source, OnEnd onEnd) = 0;
    virtual bool ShowInterstitialVideo(AdSource source, OnEnd onEnd) = 0;
    virtual void ShowBanner(bool state) = 0;
    virtual void EnableAds(bool state) = 0;
    /// Builds the pacing from the remote settings; once, after the profile is loaded.
    virtual void SetRemoveSettings() = 0;
};
