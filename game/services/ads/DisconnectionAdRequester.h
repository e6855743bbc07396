#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class InternetChecker;
class IMediationAdManager;

/// Asks its object's ad manager for all ads again once the internet comes back after a loss.
class DisconnectionAdRequester : public engine::Behaviour {
public:
    bool IsAdWasRequestedAfterDisconnect = true;
    engine::Ref<InternetChecker> internetChecker;
    bool isConnectAfterDisconnect = false;

    void FixedUpdate() override;

protected:
    void Start() override;

private:
    IMediationAdManager* currentMediationAdManager = nullptr;
};
