/*
 * Decides whether an ad may be shown and passes permitted requests to MediationAds. Banners and
 * interstitials need AdsInit and the consent of two separate preferences, NoAds and "ads_removed",
 * while rewarded videos need only a ready ad.
 */
#include "game/services/ads/AdsManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/services/ads/AdsSettings.h"
#include "game/services/ads/InternetChecker.h"
#include "game/services/ads/MediationAds.h"

const AdsSettings& AdsManager::Identifiers() {
    // The static is filled at the first call and kept, so a missing asset is logged once and the
    // empty settings then stay for the rest of the run.
    static const std::shared_ptr<const AdsSettings> settings = [] {
        std::shared_ptr<const AdsSettings> loaded =
            engine::Assets::Exists(AdsSettings::Path) ? LoadDataAsset<AdsSettings>(AdsSettings::Path) : nullptr;
        if (!loaded) engine::Log::Error(std::string("The ad identifiers are missing: ") + AdsSettings::Path);
        return loaded ? loaded : std::make_shared<const AdsSettings>();
    }();
    return *settings;
}

void AdsManager::Awake() {
    // The first live manager keeps the registration, and a later one, such as a copy in a reloaded
    // scene, destroys itself without replacing it.
    if (AdsManager* live = instance.Get(); live && live != this) {
        engine::Destroy(this);
        return;
    }
    instance = this;
}

void AdsManager::Start() { engine::DontDestroyOnLoad(&GetGameObject()); }

bool AdsManager::IsAdEnable() {
    // A missing NoAds entry counts as false, which leaves ads on.
    IsAdsEnable = !PrefsHelper::LoadDefault(PrefsType::NoAds, false);
    return IsAdsEnable;
}

bool AdsManager::ADSRemovedGet() {
    if (!engine::PreferenceStore::HasKey(ADS_REMOVED)) ADSRemovedSet(0);
    // Only exactly 1 means removed; any other stored number, such as 2, leaves ads on.
    return engine::PreferenceStore::GetInt(ADS_REMOVED) == 1;
}

void AdsManager::ADSRemovedSet(int value) {
    engine::PreferenceStore::SetInt(ADS_REMOVED, value);
    engine::PreferenceStore::Save();
}

void AdsManager::SetIsAdsRemoved(bool removed) {
    ADSRemovedSet(removed ? 1 : 0);
    OnRemoveAdsStateChanged.Invoke();
}

void AdsManager::RemoveAds() {
    ADSRemovedSet(1);
    // Listeners run before the banner is hidden, so isBannerShowed may still be true inside them.
    OnRemoveAdsStateChanged.Invoke();
    HideBanner();
    engine::Log::Info("Ads removed");
}

void AdsManager::ShowBaner(std::string_view) {
    if (!AdsInit || ADSRemovedGet() || !IsAdEnable()) return;
    isBannerShowed = true;
    MediationAds::ShowBanner(engine::BannerPosition::BottomCenter);
}

void AdsManager::HideBanner() {
    MediationAds::HideBanner();
    isBannerShowed = false;
}

bool AdsManager::CanShowInter() {
    // AdsInit is tested first, so the mediation service is not asked about readiness before it has
    // initialised.
    return AdsInit && !ADSRemovedGet() && IsAdEnable() && MediationAds::IsAdReady(engine::AdKind::Interstitial);
}

bool AdsManager::ShowInter(std::string_view) {
    if (!CanShowInter()) return false;
    MediationAds::ShowInterstitial();
    return true;
}

void AdsManager::ShowRewardVideo(std::string_view, std::function<void()> onComplete) {
    // Neither removal preference is consulted, so players who removed ads can still earn rewards.
    if (MediationAds::IsAdReady(engine::AdKind::Rewarded)) MediationAds::ShowRewarded(std::move(onComplete));
}

bool AdsManager::IsRewardReady() { return MediationAds::IsAdReady(engine::AdKind::Rewarded); }

bool AdsManager::IsInterReady() { return MediationAds::IsAdReady(engine::AdKind::Interstitial); }

bool AdsManager::IsInternetAvailable() const {
    const InternetChecker* checker = internetChecker.Get();
    // Without a checker the answer is false, the same as being offline.
    return checker && checker->IsInternetAvilable;
}
