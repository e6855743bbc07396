/*
 * Turns a component's enabled state into banner calls on AdsManager, doing nothing without a
 * registered facade.
 */
#include "game/services/ads/BannerHider.h"

#include "game/services/ads/AdsManager.h"

void BannerHider::OnEnable() {
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideBanner();
}

void BannerHider::OnDisable() {
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowBaner("");
}
