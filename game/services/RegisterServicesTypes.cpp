#include "game/services/RegisterServicesTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/services/AnalyticsAppManager.h"
#include "game/services/AnalyticsEventService.h"
#include "game/services/AnalyticsServiceAdapterUnique.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdvertismentServiceAdapter.h"
#include "game/services/ads/BannerHider.h"
#include "game/services/ads/DisconnectionAdRequester.h"
#include "game/services/ads/InternetChecker.h"
#include "game/services/ads/MediationAds.h"
#include "game/services/publisher/OpenEventScript.h"
#include "game/services/publisher/StoreReviewManager.h"

void RegisterServicesTypes() {
    using Types = engine::ComponentTypes;

    Types::Register<AnalyticsAppManager>("AnalyticsAppManager");
    Types::Register<AnalyticsEventService>("AnalyticsEventService");
    Types::Register<AnalyticsServiceAdapterUnique>("AnalyticsServiceAdapterUnique");
    Types::Register<AdsManager>("AdsManager");
    Types::Register<AdvertismentServiceAdapter>("AdvertismentServiceAdapter");
    Types::Register<MediationAds>("MediationAds");
    Types::Register<BannerHider>("BannerHider");
    Types::Register<DisconnectionAdRequester>("DisconnectionAdRequester");
    Types::Register<InternetChecker>("InternetChecker");
    Types::Register<OpenEventScript>("OpenEventScript");
    Types::Register<StoreReviewManager>("StoreReviewManager");
}
