/*
 * Switches listed scene objects off when the NoAds preference is set, with two listeners repeating
 * the check while enabled. Nothing here switches them on again.
 */
#include "game/services/ads/HideSceneAds.h"

#include "engine/core/GameObject.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/ShopController.h"
#include "game/services/ads/AdsManager.h"

void HideSceneAds::CheckIsBuyNoAds() {
    if (!PrefsHelper::LoadDefault(PrefsType::NoAds, false)) return;
    for (const auto& object : _sceneAdObjects)
        if (engine::GameObject* live = object.Get()) live->SetActive(false);
}

void HideSceneAds::OnEnable() {
    if (AdsManager* facade = AdsManager::instance.Get()) {
        // Kept so that OnDisable removes the token from the facade that issued it, even if another
        // is registered by then.
        _facade = facade;
        _removedToken = facade->OnRemoveAdsStateChanged.AddListener([this] { CheckIsBuyNoAds(); });
    }
    _noAdsToken = ShopController::AddOnBuyNoAds([self = engine::Ref<HideSceneAds>(this)] {
        if (HideSceneAds* live = self.Get()) live->CheckIsBuyNoAds();
    });
}

void HideSceneAds::OnDisable() {
    if (AdsManager* facade = _facade.Get(); facade && _removedToken >= 0)
        facade->OnRemoveAdsStateChanged.RemoveListener(_removedToken);
    _facade = {};
    // -1 marks no subscription, so OnDisable has nothing to remove if no facade was there on
    // enabling.
    _removedToken = -1;
    if (_noAdsToken >= 0) ShopController::RemoveOnBuyNoAds(_noAdsToken);
    _noAdsToken = -1;
}
