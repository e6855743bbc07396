/*
 * Subscribes two static handlers to the in-scene ad service's impression event, so each impression
 * is turned into a JSON record for attribution and a parameter list for analytics. Start() keeps
 * the two listener tokens, and OnDestroy() uses them to unsubscribe.
 */
#include "game/services/ads/SceneAdImpressionReporter.h"

#include <vector>

#include "engine/services/AdMediationService.h"
#include "engine/services/AttributionService.h"
#include "game/core/utils/Utils.h"
#include "game/services/AnalyticsEventService.h"

void SceneAdImpressionReporter::Start() {
    auto& impressions = engine::SceneAdService::OnImpression();
    _attributionToken = impressions.AddListener(&SceneAdImpressionReporter::ReportToAttribution);
    _analyticsToken = impressions.AddListener(&SceneAdImpressionReporter::ReportToAnalytics);
}

void SceneAdImpressionReporter::OnDestroy() {
    auto& impressions = engine::SceneAdService::OnImpression();
    // A token of -1 means not subscribed, so destroying a component whose Start() never ran
    // removes nothing. Resetting both tokens below makes a repeated call harmless.
    if (_attributionToken >= 0) impressions.RemoveListener(_attributionToken);
    if (_analyticsToken >= 0) impressions.RemoveListener(_analyticsToken);
    _attributionToken = _analyticsToken = -1;
}

void SceneAdImpressionReporter::ReportToAttribution(const engine::SceneAdImpression& impression) {
    ImpressionRecord record;
    // A net revenue of 0.0025 is sent as 2.5.
    record.revenue = impression.NetRevenue * 1000;
    record.ad_revenue_currency = "USD";
    record.network_name = engine::SceneAdService::Name;
    record.ad_unit_id = impression.PlacementId;
    record.format = "banner";
    record.creative_id = "";
    record.revenue_precision = "none";
    engine::AttributionService::TrackAdImpression(Utils::ToJson(record));
}

void SceneAdImpressionReporter::ReportToAnalytics(const engine::SceneAdImpression& impression) {
    // The platform is the mediation service's name and the source is the in-scene service's, so
    // these impressions can be told apart by source.
    const std::vector<engine::AnalyticsParameter> parameters = {
        {"ad_platform", std::string(engine::AdMediationService::Name)},
        {"ad_source", std::string(engine::SceneAdService::Name)},
        {"ad_unit_name", impression.PlacementId},
        {"ad_format", "Banner"},
        {"currency", impression.Currency},
        {"value", impression.NetRevenue},
    };
    AnalyticsEventService::Instance()->SendDirect("ad_impression", parameters);
}
