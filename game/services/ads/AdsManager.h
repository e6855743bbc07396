#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "game/services/ads/IMediationAdManager.h"

class AdsSettings;
class InternetChecker;

/// The facade through which the game shows banners, interstitials and rewarded videos. The
/// preference NoAds turns banners and interstitials off, never rewarded videos. Placed in a
/// scene; the registered one survives scene loads. Placement texts are ignored.
class AdsManager : public engine::Behaviour, public IMediationAdManager {
public:
    static constexpr std::string_view ADS_REMOVED = "ads_removed";

    /// The registered facade; empty while none is loaded.
    inline static engine::Ref<AdsManager> instance;

    /// Asked for the banner and not hidden since (whether or not one could be made).
    bool isBannerShowed = false;
    bool IsAdWasRequestedAfterDisconnect = true;
    /// The last answer of IsAdEnable.
    bool IsAdsEnable = false;
    engine::Ref<InternetChecker> internetChecker;
    bool isConnectAfterDisconnect = false;
    /// Set once the mediation service has initialised; banners and interstitials need it.
    bool AdsInit = false;
    /// An action nothing reads.
    std::function<void()> rewardDelegate;
    /// Raised whenever "ads_removed" is written through IsAdsRemoved or RemoveAds.
    engine::CallbackList<> OnRemoveAdsStateChanged;
    bool InterIsDisabled = true;
    /// Retry counters nothing reads.
    int interRetryAttempt = 0;
    int rewardRetryAttempt = 0;

    /// The ad unit identifiers and the mediation key (bannerAdUnit, interstitialAdUnit,
    /// rewardedAdUnit, SdkKey), read from their settings asset at first use; no operation
    /// reads them. All empty, with an error logged, when the asset is missing.
    static const AdsSettings& Identifiers();

    /// Not NoAds.
    bool IsAdEnable();
    /// Whether the raw preference "ads_removed" holds 1; creates it with 0 when missing.
    bool ADSRemovedGet();
    void ADSRemovedSet(int value);
    bool IsAdsRemoved() { return ADSRemovedGet(); }
    void SetIsAdsRemoved(bool removed);
    void RemoveAds();

    void ShowBaner(std::string_view placement);
    void HideBanner();
    /// Banners and interstitials are on and an interstitial is ready.
    bool CanShowInter();
    /// Shows an interstitial when CanShowInter holds; returns whether it asked for one.
    bool ShowInter(std::string_view placement);
    /// Shows a ready rewarded video; `onComplete` (the reward) runs once when it is watched to
    /// its end. Without a ready video nothing happens: no callback, no message.
    void ShowRewardVideo(std::string_view placement, std::function<void()> onComplete);
    bool IsRewardReady();
    bool IsInterReady();
    void InitializeBannerAds() { ShowBaner("MainScreen"); }
    void RequestAllAds() override {}
    void DestroyBanner() {}
    bool IsInternetAvailable() const;

    template <class V>
    void Fields(V& v) {
        v("internetChecker", internetChecker);
    }

protected:
    void Awake() override;
    void Start() override;
};
