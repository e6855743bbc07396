/*
 * Watches the InternetChecker on its own object at each physics step and requests all ads once per
 * change from offline to online.
 */
#include "game/services/ads/DisconnectionAdRequester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/ads/IMediationAdManager.h"
#include "game/services/ads/InternetChecker.h"

void DisconnectionAdRequester::Start() {
    internetChecker = GetGameObject().GetComponent<InternetChecker>();
    // The ad manager sits on this very object, so it lives exactly as long as this component.
    currentMediationAdManager = GetGameObject().GetComponent<IMediationAdManager>();
}

void DisconnectionAdRequester::FixedUpdate() {
    const InternetChecker* checker = internetChecker.Get();
    if (checker && checker->IsInternetAvilable) {
        isConnectAfterDisconnect = true;
        // The checker starts out as offline, so the first successful probe normally triggers a
        // request too, although the flag begins as true.
        if (!IsAdWasRequestedAfterDisconnect) {
            engine::Log::Info("Ads was requested after network connect");
            IsAdWasRequestedAfterDisconnect = true;
            if (currentMediationAdManager) currentMediationAdManager->RequestAllAds();
        }
    } else {
        // A missing checker counts as offline.
        isConnectAfterDisconnect = false;
        IsAdWasRequestedAfterDisconnect = false;
    }
}
