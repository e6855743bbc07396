/*
 * Pairs the component classes of the services, ads and publisher folders with the text names under
 * which engine::ComponentTypes holds them. Each Register call gives one class one name, and two of
 * the entries go on to attach methods by name through Op. The names are ordinary text that the
 * compiler can't compare with the classes, so renaming a class leaves its registered name
 * unchanged until the text is edited too.
 */
#include "game/services/RegisterServicesTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/services/AnalyticsAppManager.h"
#include "game/services/AnalyticsEventService.h"
#include "game/services/AnalyticsServiceAdapterUnique.h"
#include "game/services/LocalPushNotificationsController.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdvertisementEmptyService.h"
#include "game/services/ads/AdvertismentServiceAdapter.h"
#include "game/services/ads/AppOpenAdsService.h"
#include "game/services/ads/BannerHider.h"
#include "game/services/ads/DisconnectionAdRequester.h"
#include "game/services/ads/HideSceneAds.h"
#include "game/services/ads/ImpressionHandlers.h"
#include "game/services/ads/InternetChecker.h"
#include "game/services/ads/MediationAds.h"
#include "game/services/ads/SceneAdImpressionReporter.h"
#include "game/services/ads/SceneAdsHolder.h"
#include "game/services/ads/SceneAdsManager.h"
#include "game/services/publisher/AttributionServiceAdapter.h"
#include "game/services/publisher/ImpressionAchivements.h"
#include "game/services/publisher/NotificationController.h"
#include "game/services/publisher/OpenEventScript.h"
#include "game/services/publisher/PlaytimeAchivements.h"
#include "game/services/publisher/PublisherAnalyticsProvider.h"
#include "game/services/publisher/RuskelInternalBehaviour.h"
#include "game/services/publisher/StoreReviewManager.h"

void RegisterServicesTypes() {
    using Types = engine::ComponentTypes;

    // The alias only shortens the entries below. A new entry needs the full header of its class
    // above, since a forward declaration is not enough to take the address of a method for Op.
    Types::Register<AnalyticsAppManager>("AnalyticsAppManager");
    Types::Register<AnalyticsEventService>("AnalyticsEventService");
    Types::Register<AnalyticsServiceAdapterUnique>("AnalyticsServiceAdapterUnique");
    Types::Register<LocalPushNotificationsController>("LocalPushNotificationsController");
    Types::Register<AdsManager>("AdsManager");
    Types::Register<AdvertismentServiceAdapter>("AdvertismentServiceAdapter");
    Types::Register<MediationAds>("MediationAds");
    Types::Register<BannerHider>("BannerHider");
    Types::Register<AdvertisementEmptyService>("AdvertisementEmptyService");
    Types::Register<AppOpenAdsService>("AppOpenAdsService");
    Types::Register<MediationImpressionHandler>("MediationImpressionHandler");
    Types::Register<LegacyImpressionHandler>("LegacyImpressionHandler");
    Types::Register<AttributionServiceAdapter>("AttributionServiceAdapter");
    // Both operations belong to this one entry, because Op is chained on what Register returns.
    // The cast selects the Init that takes no arguments and returns nothing; the address of an
    // overloaded method can't be passed on without saying which one is meant.
    Types::Register<SceneAdsManager>("SceneAdsManager")
        .Op("Init", static_cast<void (SceneAdsManager::*)()>(&SceneAdsManager::Init))
        .Op("Terminate", &SceneAdsManager::Terminate);
    Types::Register<SceneAdsHolder>("SceneAdsHolder");
    // The operation's text repeats the spelling of the method letter for letter. Changing the text
    // alone would still compile, but the method would then be registered under another name.
    Types::Register<HideSceneAds>("HideSceneAds").Op("CheackPurchase", &HideSceneAds::CheackPurchase);
    Types::Register<SceneAdImpressionReporter>("SceneAdImpressionReporter");
    Types::Register<DisconnectionAdRequester>("DisconnectionAdRequester");
    Types::Register<InternetChecker>("InternetChecker");
    Types::Register<OpenEventScript>("OpenEventScript");
    Types::Register<StoreReviewManager>("StoreReviewManager");
    // The four Ruskel classes are registered by their short names, without the namespace, so these
    // share one set of names with the global classes above.
    Types::Register<Ruskel::RuskelInternalBehaviour>("RuskelInternalBehaviour");
    Types::Register<Ruskel::PublisherAnalyticsProvider>("PublisherAnalyticsProvider");
    Types::Register<Ruskel::PlaytimeAchivements>("PlaytimeAchivements");
    Types::Register<Ruskel::ImpressionAchivements>("ImpressionAchivements");
    // Here the namespace is part of the name, joined by a dot and not by the C++ double colon.
    Types::Register<Notifications::NotificationController>("Notifications.NotificationController");
}
