/*
 * Fulfils IAdvertisementService with nothing but stored fields. The setters write values that the
 * matching getters return, and no setter triggers further work. The two ready flags and the
 * can-show flag have no setter, so they stay at their initial false. The interface's show calls
 * for videos answer true and drop the callback, so code that runs against this service must not
 * wait for it.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/core/ads/IAdvertisementService.h"

/// An ad service that shows nothing, calls nothing back and reports nothing ready; every show
/// answers true. Nothing creates it.
class AdvertisementEmptyService : public engine::Behaviour, public IAdvertisementService {
public:
    std::shared_ptr<::InterstitialSystem> InterstitialSystem() const override { return _interstitialSystem; }
    // Just the pointer is kept: Init and Dispose are not called here, so a system set this way
    // gets no subscriptions from this class.
    void SetInterstitialSystem(std::shared_ptr<::InterstitialSystem> system) override {
        _interstitialSystem = std::move(system);
    }
    bool IsRewardReady() const override { return _isRewardReady; }
    bool IsInterReady() const override { return _isInterReady; }
    bool IsAdsEnable() const override { return _isAdsEnable; }
    void SetIsAdsEnable(bool enable) override { _isAdsEnable = enable; }
    bool IsBannerShowed() const override { return _isBannerShowed; }
    void SetIsBannerShowed(bool showed) override { _isBannerShowed = showed; }
    bool IsBannerLoaded() const override { return _isBannerLoaded; }
    void SetIsBannerLoaded(bool loaded) override { _isBannerLoaded = loaded; }
    bool IsCanShowInterstitial() const override { return _isCanShowInterstitial; }
    // A real event, so listeners can be added and removed as usual, but this class does not raise
    // it.
    VideoCompletedEvent& OnVideoCompleted() override { return _onVideoCompleted; }
    void Initialize() override {}
    void LateInitialize() override {}
    bool ShowRewardedVideo(std::string_view, OnEnd) override { return true; }
    bool ShowInterstitialVideo(std::string_view, OnEnd) override { return true; }
    bool ShowRewardedVideo(AdSource, OnEnd) override { return true; }
    bool ShowInterstitialVideo(AdSource, OnEnd) override { return true; }
    void ShowBanner(bool) override {}
    void EnableAds(bool) override {}
    void SetRemoveSettings() override {}
    // Outside the interface: placements with a text, doing nothing.
    void ShowRewardedVideo(AdSource, std::string_view) {}
    void ShowInterstitialVideo(AdSource, std::string_view) {}

private:
    std::shared_ptr<::InterstitialSystem> _interstitialSystem;
    bool _isRewardReady = false;
    bool _isInterReady = false;
    bool _isAdsEnable = false;
    bool _isBannerShowed = false;
    bool _isBannerLoaded = false;
    bool _isCanShowInterstitial = false;
    VideoCompletedEvent _onVideoCompleted;
};
