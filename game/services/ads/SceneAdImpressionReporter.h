#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/services/SceneAdService.h"

/// Reports every in-scene impression to the install-attribution service and then to analytics.
/// Placed in a scene; it stops listening when it is destroyed, so an unloaded scene's reporter
/// is never called and a scene loaded again reports each impression once.
class SceneAdImpressionReporter : public engine::Behaviour {
public:
    /// The attribution service's impression record; its fields in order are the JSON keys.
    struct ImpressionRecord {
        double revenue = 0;
        std::string ad_revenue_currency;
        std::string network_name;
        std::string ad_unit_id;
        std::string format;
        std::string creative_id;
        std::string revenue_precision;

        template <class V>
        void Fields(V& v) {
            v("revenue", revenue);
            v("ad_revenue_currency", ad_revenue_currency);
            v("network_name", network_name);
            v("ad_unit_id", ad_unit_id);
            v("format", format);
            v("creative_id", creative_id);
            v("revenue_precision", revenue_precision);
        }
    };

    /// The revenue in thousandths, always as "USD".
    static void ReportToAttribution(const engine::SceneAdImpression& impression);
    /// "ad_impression" straight to the analytics service, with the impression's own currency.
    static void ReportToAnalytics(const engine::SceneAdImpression& impression);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int _attributionToken = -1;
    int _analyticsToken = -1;
};
