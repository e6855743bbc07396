#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class AdsManager;

/// Takes a scene's in-scene placements away once the player owns the no-ads purchase: when the
/// scene starts and, while enabled, whenever the ads-removed state changes or no-ads is bought.
class HideSceneAds : public engine::Behaviour {
public:
    /// Deactivates every object of the list when the preference NoAds is set.
    void CheckIsBuyNoAds();
    void CheackPurchase() { CheckIsBuyNoAds(); }

    template <class V>
    void Fields(V& v) {
        v("_sceneAdObjects", _sceneAdObjects);
    }

protected:
    void Start() override { CheckIsBuyNoAds(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _sceneAdObjects;
    engine::Ref<AdsManager> _facade;
    int _removedToken = -1;
    int _noAdsToken = -1;
};
