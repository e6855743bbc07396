#pragma once

#include <string>
#include <vector>

/// The expected revenue of one ad impression in one country and placement.
struct ConfRevenueItem {
    /// A two-letter country code ("#N/A" for one hyper-casual group).
    std::string country;
    /// "full" (interstitial), "rewarded_video" or "banner".
    std::string placement;
    /// US dollars.
    float revenue = 0;

    template <class V>
    void Fields(V& v) {
        v("country", country);
        v("placement", placement);
        v("revenue", revenue);
    }
};

/// The per-country ad revenue table in its two variants, named after the publisher settings'
/// game genres; read in full from "Worm/Data/Ads/ConfRevenues" at first use.
class ConfRevenues {
public:
    static constexpr const char* Path = "Worm/Data/Ads/ConfRevenues";

    static float conversion_rate();
    /// 576 rows: 192 countries, three rows each.
    static const std::vector<ConfRevenueItem>& revenues_HC();
    /// 519 rows: 190 countries, two or three rows each.
    static const std::vector<ConfRevenueItem>& revenues_IDLE();
};
