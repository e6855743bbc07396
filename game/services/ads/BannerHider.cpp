#include "game/services/ads/BannerHider.h"

#include "engine/serial/ComponentTypes.h"
#include "game/services/ads/AdsManager.h"

namespace {
const bool registered = (engine::ComponentTypes::Register<BannerHider>("BannerHider"), true);
}  // namespace

void BannerHider::OnEnable() {
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideBanner();
}

void BannerHider::OnDisable() {
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowBaner("");
}
