/*
 * Routes static ad calls to one registered component and connects it to the mediation service.
 * Awake() claims the static slot, and Init(), run from Start(), creates the manager and passes its
 * rewarded and interstitial events on. When the service reports its initialisation done, the
 * in-scene ads start first, then attribution, then the banners of the ads facade. The static show
 * and hide calls look the wrapper up each time and do nothing while it or its manager is absent.
 */
#include "game/services/ads/MediationAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/AttributionService.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/SceneAdsManager.h"
#include "game/services/publisher/EventConstrains.h"

std::shared_ptr<engine::AdMediationService> MediationAds::Manager() {
    MediationAds* wrapper = instance.Get();
    return wrapper ? wrapper->_manager : nullptr;
}

void MediationAds::Awake() {
    // An occupied slot is left alone, so a second wrapper stays unregistered and Init() returns
    // early for it.
    if (!instance.Get()) instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
}

void MediationAds::Init() {
    // The test for an existing manager keeps a repeated call from adding the listeners twice,
    // which would raise each event twice.
    if (instance.Get() != this || _manager) return;
    _manager = GetAdManager();
    _manager->OnRewardedCompleted.AddListener([this] { OnRewardedCompleted(); });
    _manager->OnInterstitialClosed.AddListener([this] { OnInterstitialClosed.Invoke(); });
}

std::shared_ptr<engine::AdMediationService> MediationAds::GetAdManager() {
    auto manager = engine::AdMediationService::Create();
    // The manager belongs to this component, so the answer cannot outlive it.
    manager->Initialize(
        [this](const engine::AdMediationService::InitConfiguration& configuration) { OnInitComplete(configuration); });
    return manager;
}

void MediationAds::OnInitComplete(const engine::AdMediationService::InitConfiguration& configuration) {
    if (MediationAds* wrapper = instance.Get())
        if (SceneAdsManager* sceneAds = wrapper->_sceneAdsManager.Get()) sceneAds->Init(configuration.ConsentRequired);
    tryToShowSomeAd();
}

void MediationAds::tryToShowSomeAd() {
    engine::AttributionService::Initialize(EventConstrains::AppToken);
    if (AdsManager* facade = AdsManager::instance.Get()) {
        facade->AdsInit = true;
        facade->InitializeBannerAds();
    }
}

void MediationAds::OnRewardedCompleted() {
    // Detached before it runs: a second completion, or one raised from inside the action,
    // never pays again.
    auto action = std::move(_lastAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _lastAction = nullptr;
    if (action) action();
    OnRewardedVideoCompleted.Invoke();
}

void MediationAds::ShowBanner(engine::BannerPosition position) {
    HideBanner();
    MediationAds* wrapper = instance.Get();
    if (!wrapper || !wrapper->_manager) return;
    // The first banner view takes the position; later shows re-activate it where it is.
    if (!wrapper->_lastAdView) {
        wrapper->_lastAdView = wrapper->_manager->AdaptiveBanner();
        wrapper->_lastAdView->SetPosition(position);
    }
    wrapper->_lastAdView->SetActive(true);
}

void MediationAds::HideBanner() {
    MediationAds* wrapper = instance.Get();
    if (wrapper && wrapper->_lastAdView) wrapper->_lastAdView->SetActive(false);
}

void MediationAds::ShowInterstitial() {
    // The local shared pointer keeps the manager alive for the length of the call.
    if (auto manager = Manager()) manager->ShowInterstitial();
}

void MediationAds::ShowRewarded(std::function<void()> action) {
    MediationAds* wrapper = instance.Get();
    if (!wrapper || !wrapper->_manager) return;
    // Stored before the video is requested, so a completion raised during ShowRewarded() already
    // finds its action. Without a manager the method has returned above, and the action is dropped
    // without running.
    wrapper->_lastAction = std::move(action);
    wrapper->_manager->ShowRewarded();
}

bool MediationAds::IsAdReady(engine::AdKind kind) {
    auto manager = Manager();
    return manager && manager->IsReady(kind);
}
