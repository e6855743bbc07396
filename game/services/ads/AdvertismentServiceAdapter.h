#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/ads/IAdvertisementService.h"

class MediationAds;

/// The ad service: decides whether an interstitial may be shown now (a cool-down in game
/// seconds after each one, 90 and then 60, plus the pacing chosen from the remote settings)
/// and shows it through AdsManager. Raises OnVideoCompleted once per finished video.
class AdvertismentServiceAdapter : public engine::Behaviour, public IAdvertisementService {
public:
    ~AdvertismentServiceAdapter() override;

    std::shared_ptr<::InterstitialSystem> InterstitialSystem() const override { return _interstitialSystem; }
    void SetInterstitialSystem(std::shared_ptr<::InterstitialSystem> system) override {
        _interstitialSystem = std::move(system);
    }
    /// The facade's answer (rewarded videos belong to AdsManager).
    bool IsRewardReady() const override;
    /// The mediation service is initialised and an interstitial is ready.
    bool IsInterReady() const override;
    bool IsAdsEnable() const override { return _isAdsEnable; }
    void SetIsAdsEnable(bool enable) override { _isAdsEnable = enable; }
    bool IsBannerShowed() const override { return _isBannerShowed; }
    void SetIsBannerShowed(bool showed) override { _isBannerShowed = showed; }
    bool IsBannerLoaded() const override { return _isBannerLoaded; }
    void SetIsBannerLoaded(bool loaded) override { _isBannerLoaded = loaded; }
    bool IsCanShowInterstitial() const override;
    VideoCompletedEvent& OnVideoCompleted() override { return _onVideoCompleted; }
    void Initialize() override;
    void LateInitialize() override {}
    /// Records the request ("TryShowReward") and shows nothing: rewarded videos go through
    /// AdsManager::ShowRewardVideo.
    bool ShowRewardedVideo(std::string_view from, OnEnd onEnd) override;
    /// Refuses, with onEnd(false), unless the cool-down, the pacing and the facade all allow
    /// one; then sends "TryShowInter" and shows it. onEnd is kept, not called, on a show.
    bool ShowInterstitialVideo(std::string_view from, OnEnd onEnd) override;
    bool ShowRewardedVideo(AdSource source, OnEnd onEnd) override;
    bool ShowInterstitialVideo(AdSource source, OnEnd onEnd) override;
    /// Shows or hides the facade's banner.
    void ShowBanner(bool state) override;
    void EnableAds(bool state) override;
    void SetRemoveSettings() override;

    int GetInterCoolDown() const;
    void AddInterCoolDown();
    /// The earliest game time, in whole seconds, of the next interstitial.
    std::int64_t LastTimeShowedInter() const { return _lastTimeShowedInter; }

    /// The mediation service's ad unit ids as this service would name them; set and read by nothing.
    std::string RewardId, BannerId, AppOpenAdUnitId, InterstitialId;
    /// Read by nothing.
    bool IsLoadReady = false;

    void Update() override { ConnectMediation(); }
    /// On every pause and every resume alike: the sound output starts again and the music
    /// restarts, as an app switch may have left the output stale.
    void OnAppPause(bool paused);
    void OnApplicationPause(bool paused) override { OnAppPause(paused); }

protected:
    void Awake() override;

private:
    bool ShowInterstitial(AdSource source, std::string_view from, OnEnd onEnd);
    // Follows the registered mediation wrapper, which may appear after this service.
    void ConnectMediation();
    void OnInterstitialClosed();
    void OnRewardedCompleted();

    std::array<int, 2> _interCoolDown = {90, 60};
    AdSource _source = AdSource::None;
    std::shared_ptr<::InterstitialSystem> _interstitialSystem;
    bool _isAdsEnable = false;
    bool _isBannerShowed = false;
    bool _isBannerLoaded = false;
    VideoCompletedEvent _onVideoCompleted;
    // Retry counters, load flags and the ad-load delay (seconds) that nothing reads.
    [[maybe_unused]] int _interRetryAttempt = 0;
    [[maybe_unused]] int _rewardRetryAttempt = 0;
    [[maybe_unused]] bool _isAdsLoaded = false;
    bool _isConfigReceived = false;
    bool _isInitialized = false;
    [[maybe_unused]] bool _isInitializedSdk = false;
    OnEnd _onRewardEnd;
    OnEnd _onInterEnd;
    [[maybe_unused]] float _loadAdsDelay = 5;
    [[maybe_unused]] bool _isLoadAdsDelay = false;
    std::string _fromInter;
    std::string _fromReward;
    bool _secondEnter = false;
    int _interCoolDownPos = 0;
    std::int64_t _lastTimeShowedInter = 0;
    // The placement of the interstitial on screen, reported when it closes.
    std::optional<AdSource> _shownInterSource;
    engine::Ref<MediationAds> _mediation;
    int _interstitialToken = 0;
    int _rewardedToken = 0;
};
