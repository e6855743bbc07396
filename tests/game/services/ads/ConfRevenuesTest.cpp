/*
 * Guards the two built-in tables of ad revenue per country and placement against accidental edits.
 * ShapeOf walks a table once, checks that its rows are unique and grouped by country, and returns
 * counts and bounds, which the first test compares with fixed numbers. The second test looks at
 * the order of placements inside each country's group.
 */
#include "game/services/ads/ConfRevenues.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Shape {
    int Countries = 0;
    int BannerCountries = 0;
    std::map<std::string, std::pair<float, float>> Bounds;  // placement -> lowest, highest
};

// Uses EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns
// a value; a bad row is reported and the walk goes on.
Shape ShapeOf(const std::vector<ConfRevenueItem>& rows) {
    Shape shape;
    std::set<std::pair<std::string, std::string>> keys;
    std::set<std::string> seen, banners;
    std::string current;
    for (const ConfRevenueItem& row : rows) {
        EXPECT_TRUE(keys.emplace(row.country, row.placement).second) << row.country << " " << row.placement;
        // A country's rows stand together.
        if (row.country != current) {
            // Reached only when the country changes, so a country that comes back after another
            // one fails the insert.
            EXPECT_TRUE(seen.insert(row.country).second) << row.country;
        }
        current = row.country;
        if (row.placement == "banner") banners.insert(row.country);
        // try_emplace leaves an existing entry alone. Revenues 0.3 and then 0.1 first give the
        // bounds (0.3, 0.3) and then (0.1, 0.3).
        auto bound = shape.Bounds.try_emplace(row.placement, row.revenue, row.revenue).first;
        bound->second.first = std::min(bound->second.first, row.revenue);
        bound->second.second = std::max(bound->second.second, row.revenue);
    }
    shape.Countries = static_cast<int>(seen.size());
    shape.BannerCountries = static_cast<int>(banners.size());
    return shape;
}

float Revenue(const std::vector<ConfRevenueItem>& rows, const std::string& country, const std::string& placement) {
    for (const ConfRevenueItem& row : rows)
        if (row.country == country && row.placement == placement) return row.revenue;
    // Tells a missing row from a real one, since the revenues in both tables are above zero.
    return -1;
}

TEST(ConfRevenuesTest, BothVariantsHaveTheirCountriesRowsAndBounds) {
    const auto& hc = ConfRevenues::revenues_HC();
    const auto& idle = ConfRevenues::revenues_IDLE();
    ASSERT_EQ(hc.size(), 576u);
    ASSERT_EQ(idle.size(), 519u);
    EXPECT_EQ(ConfRevenues::conversion_rate(), 0.0f);

    const Shape hcShape = ShapeOf(hc);
    // 192 countries times three placements is 576, the row count, so each country has all three
    // rows.
    EXPECT_EQ(hcShape.Countries, 192);
    EXPECT_EQ(hcShape.BannerCountries, 192);
    const Shape idleShape = ShapeOf(idle);
    EXPECT_EQ(idleShape.Countries, 190);
    // 190 + 190 + 139 is 519, the row count: each country has a full and a rewarded row, and 51
    // have no banner.
    EXPECT_EQ(idleShape.BannerCountries, 139);

    const std::map<std::string, std::pair<float, float>> hcBounds = {
        {"full", {0.00157f, 0.03110363f}}, {"rewarded_video", {0.0003f, 0.04088689f}}, {"banner", {1.2e-5f, 0.0046f}}};
    const std::map<std::string, std::pair<float, float>> idleBounds = {{"full", {0.001392522f, 0.12855846f}},
                                                                       {"rewarded_video", {7.76522e-4f, 0.19283769f}},
                                                                       {"banner", {6.3658e-6f, 0.0023f}}};
    // Compares the floats exactly, so even a change in the last digit of a lowest or highest
    // revenue fails here.
    EXPECT_EQ(hcShape.Bounds, hcBounds);
    EXPECT_EQ(idleShape.Bounds, idleBounds);

    EXPECT_EQ(hc.front().country, "TW");
    EXPECT_EQ(idle.front().country, "US");
    EXPECT_FLOAT_EQ(Revenue(hc, "US", "rewarded_video"), 0.032754622f);
    EXPECT_FLOAT_EQ(Revenue(idle, "TW", "banner"), 1.73315e-4f);
    EXPECT_FLOAT_EQ(Revenue(idle, "ZM", "rewarded_video"), 0.19283769f);
    EXPECT_EQ(Revenue(idle, "ZM", "banner"), -1);
    EXPECT_GT(Revenue(hc, "#N/A", "full"), 0);
}

TEST(ConfRevenuesTest, MostHyperCasualCountriesListFullThenRewardedThenBanner) {
    const auto& hc = ConfRevenues::revenues_HC();
    int usual = 0;
    // Steps by whole countries, which works because each has three adjacent rows. Writing i + 2 on
    // the left avoids the unsigned wrap that size() - 2 would give on a very short table.
    for (size_t i = 0; i + 2 < hc.size(); i += 3)
        usual +=
            hc[i].placement == "full" && hc[i + 1].placement == "rewarded_video" && hc[i + 2].placement == "banner";
    // Of the 192 groups, the other 30 list their placements in a different order, so code must
    // look rows up by placement and not by position.
    EXPECT_EQ(usual, 162);
    EXPECT_EQ(ConfRevenues::revenues_IDLE().front().placement, "rewarded_video");
}

}  // namespace
