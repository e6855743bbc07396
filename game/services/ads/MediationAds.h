#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/services/AdMediationService.h"

class SceneAdsManager;

/// The wrapper around the ad mediation service: builds its manager before the first frame,
/// shows banners, interstitials and rewarded videos, and pays a rewarded video's action once.
/// Placed in a scene; the registered one survives scene loads.
class MediationAds : public engine::Behaviour {
public:
    /// The registered wrapper; empty while none is loaded.
    inline static engine::Ref<MediationAds> instance;

    /// The mediation manager; null before the registered wrapper's first frame.
    static std::shared_ptr<engine::AdMediationService> Manager();

    static void ShowBanner(engine::BannerPosition position);
    static void HideBanner();
    static void ShowInterstitial();
    /// Shows a rewarded video; `action` replaces the one of an earlier request and runs at most
    /// once, when a video is watched to its end.
    static void ShowRewarded(std::function<void()> action);
    /// False while the manager does not exist.
    static bool IsAdReady(engine::AdKind kind);

    /// Raised after a rewarded video was watched to its end (its action has run by then).
    engine::CallbackList<> OnRewardedVideoCompleted;
    /// Raised when a shown interstitial closes.
    engine::CallbackList<> OnInterstitialClosed;

    /// The end of the mediation service's initialisation: starts the in-scene ads of the
    /// registered wrapper with the consent-required flag, then banners and attribution.
    void OnInitComplete(const engine::AdMediationService::InitConfiguration& configuration);

    /// An action nothing reads.
    inline static std::function<void()> StartAction;

    template <class V>
    void Fields(V& v) {
        v("_sceneAdsManager", _sceneAdsManager);
    }

protected:
    void Awake() override;
    void Start() override { Init(); }

private:
    void Init();
    std::shared_ptr<engine::AdMediationService> GetAdManager();
    void tryToShowSomeAd();
    void OnRewardedCompleted();

    engine::Ref<SceneAdsManager> _sceneAdsManager;
    std::shared_ptr<engine::AdMediationService> _manager;
    // The banner view, taken from the manager with the first banner.
    std::shared_ptr<engine::BannerView> _lastAdView;
    std::function<void()> _lastAction;
};
