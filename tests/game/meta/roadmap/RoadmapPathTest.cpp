/*
 * Checks the arithmetic behind the road map: laying points along a line of corners, choosing which
 * of them to fill, the growth of a section and the gold granted to a player who is short.
 * Everything under test is called statically with literal values, so no game is started and no
 * state passes between tests; the path tests share just the corners and the spacing.
 */
#include "game/meta/roadmap/RoadmapPath.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "game/meta/roadmap/RoadmapSection.h"
#include "game/meta/roadmap/WindowRateUsNoEnoughMoney.h"

namespace {

using engine::Vector3;

// Six corners bottom to top, the fourth pair closer together than the spacing.
const std::vector<Vector3> Corners = {{0, 0, 0},     {0, 100, 0},   {100, 100, 0},
                                      {100, 300, 0}, {100, 310, 0}, {-50, 310, 0}};
// The runs between the corners are 100, 100, 200, 10 and 150 long, that is 2.5, 2.5, 5, 0.25 and
// 3.75 spacings, which covers whole, broken and too short lengths.
constexpr float Spacing = 40;

TEST(RoadmapPathTest, EveryRunStartsOnItsCornerAndStopsShortOfTheNext) {
    const std::vector<RoadmapPath::Point> points = RoadmapPath::Build(Corners, Spacing);
    ASSERT_FALSE(points.empty());
    // The last corner only ends a run and starts none, so five runs are checked for six corners.
    for (int corner = 0; corner + 1 < static_cast<int>(Corners.size()); ++corner) {
        std::vector<Vector3> run;
        for (const auto& point : points)
            if (point.Corner == corner) run.push_back(point.Position);
        ASSERT_FALSE(run.empty()) << "corner " << corner;
        EXPECT_EQ(run.front(), Corners[static_cast<size_t>(corner)]) << "corner " << corner;
        for (size_t i = 1; i < run.size(); ++i)
            EXPECT_NEAR(Vector3::Distance(run[i - 1], run[i]), Spacing, 1.0f) << "corner " << corner;
        // A run of one point is left out: the fourth is only 10 long, so its point cannot keep 20
        // away from the next corner.
        if (run.size() > 1) {
            EXPECT_GT(Vector3::Distance(run.back(), Corners[static_cast<size_t>(corner) + 1]), Spacing * 0.5f);
        }
    }
    // 100 is 2.5 spacings: points at 0 and 40; one at 80 would stand only half a spacing short.
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](const auto& p) { return p.Corner == 0; }), 2);
    // A pair closer than the spacing gets exactly one point, on its first corner.
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](const auto& p) { return p.Corner == 3; }), 1);
}

TEST(RoadmapPathTest, OnlyRunsAfterTheFirstStartWithACornerPoint) {
    const std::vector<RoadmapPath::Point> points = RoadmapPath::Build(Corners, Spacing);
    // No corner has index -1, so the very first point counts as the start of a run and is still
    // expected not to be an edge, because its corner is 0.
    int previous = -1;
    for (const auto& point : points) {
        const bool first = point.Corner != previous;
        EXPECT_EQ(point.IsEdge, first && point.Corner > 0) << point.Corner;
        previous = point.Corner;
    }
}

TEST(RoadmapPathTest, ASpacingOfZeroOrLessGivesNoPath) {
    EXPECT_TRUE(RoadmapPath::Build(Corners, 0).empty());
    EXPECT_TRUE(RoadmapPath::Build(Corners, -5).empty());
    // A single corner has no next one to run towards.
    EXPECT_TRUE(RoadmapPath::Build({{0, 0, 0}}, Spacing).empty());
}

TEST(RoadmapPathTest, FillingUpToADotTakesOnlyUnfilledPointsNotAboveIt) {
    const std::vector<float> heights = {0, 40, 80, 120, 80, 40, 160};
    const std::vector<bool> white = {true, false, false, false, false, true, false};
    // The limit is inclusive, so index 2 at height 80 is taken. Index 3 at 120 is passed over
    // without ending the search, index 4 still counts, and index 5 is already white.
    EXPECT_EQ(RoadmapPath::FillUpTo(heights, white, 80), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(RoadmapPath::FillUpTo(heights, white, -1), (std::vector<int>{}));
    EXPECT_EQ(RoadmapPath::FillUpTo(heights, white, 1000), (std::vector<int>{1, 2, 3, 4, 6}));
}

TEST(RoadmapSectionTest, EachStageBeyondTheSecondOfAMechanicAddsAHundredUnits) {
    // Five stages are three beyond the second, giving 3 * 100 = 300; counts below two do not go
    // negative.
    for (const auto& [count, growth] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 100}, {5, 300}})
        EXPECT_EQ(RoadmapSection::Growth(count), growth) << count;
    EXPECT_TRUE(RoadmapSection::IsFilled({1, 1, 1, 1}));
    EXPECT_FALSE(RoadmapSection::IsFilled(RoadmapSection::Unfilled));
    EXPECT_FALSE(RoadmapSection::IsFilled({1, 1, 1, 0.999f}));
}

TEST(WindowRateUsNoEnoughMoneyTest, GrantsTheMissingGoldButNeverBelowTheMinimum) {
    struct Case {
        long long Price, Balance, Minimum, Granted;
    };
    // The larger of shortfall and minimum is granted: 500 - 420 = 80 is raised to 100, while 500 -
    // 120 = 380 stays.
    for (const Case& c : std::vector<Case>{
             {500, 420, 100, 100}, {500, 120, 100, 380}, {300, 299, 50, 50}, {300, 0, 50, 300}, {0, 0, 0, 0}})
        EXPECT_EQ(WindowRateUsNoEnoughMoney::GoldToGrant(c.Price, c.Balance, c.Minimum), c.Granted)
            << c.Price << " " << c.Balance;
}

}  // namespace
