/*
 * Exercises Path as a list of 2D points whose links are meant to stay one spacing, 0.4, long. Most
 * tests load points through SetPoints, which takes them as given without spacing them, then apply
 * one operation and read the result back through Item or Points. The two spacing tests run over
 * several layouts, because the direction of a link matters as well as its length. The remaining
 * tests use hand-picked points where a tie, a duplicate or an index past the end decides the
 * outcome.
 */
#include "game/mechanisms/ropes/Path.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/mechanisms/ropes/PathCreator.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Reads the point before i, so i must be at least 1.
float Gap(const Path& path, int i) { return Vector2::Distance(path.Item(i - 1), path.Item(i)); }

// The creator stands at x = 1 and the spacing is 0.4, so the points land at 1 - 0.4 = 0.6 and 1 +
// 0.4 = 1.4. Both keep the creator's y of 2, and its z is dropped.
TEST(PathTest, ANewPathHasTwoPointsOneSpacingEitherSideOfItsCreator) {
    engine::World world;
    auto* creator = engine::GameObject::Create("Rope")->AddComponent<PathCreator>();
    creator->GetTransform().SetPosition({1, 2, 3});
    creator->CreatePath();
    ASSERT_EQ(creator->path.NumPoints(), 2);
    EXPECT_EQ(creator->path.NumSegments(), 2);
    EXPECT_FLOAT_EQ(creator->path.distance, 0.4f);
    EXPECT_EQ(creator->path.Item(0), Vector2(0.6f, 2));
    EXPECT_EQ(creator->path.Item(1), Vector2(1.4f, 2));
}

struct Layout {
    std::string Name;
    std::vector<Vector2> Points;
};

class PathSpacingTest : public ::testing::TestWithParam<Layout> {};

// Laid out point by point, as the editor's tool moves them, every link is one spacing long and
// points the way the requested position lay.
TEST_P(PathSpacingTest, MovingEachPointInTurnKeepsEveryLinkAtTheSpacing) {
    Path path({0, 0});
    const std::vector<Vector2>& wanted = GetParam().Points;
    // Only the count matters here: the points start out equal and are then placed in index order.
    // The order is needed because MovePoint measures from the previous point, which must already
    // be in its final place.
    path.SetPoints(std::vector<Vector2>(wanted.size()));
    for (int i = 0; i < path.NumPoints(); ++i) path.MovePoint(i, wanted[static_cast<size_t>(i)]);
    EXPECT_EQ(path.Item(0), wanted[0]);
    for (int i = 1; i < path.NumPoints(); ++i) {
        EXPECT_NEAR(Gap(path, i), 0.4f, 1e-5f) << i;
        // A cross product near zero puts the link on the line towards the wanted point, and a
        // positive dot product rules out the opposite direction. In "Bent", point 1 lands at (0,
        // -0.4), so point 2 heads along (3, -1.6), of length 3.4, and its link is about (0.353,
        // -0.188).
        const Vector2 link = path.Item(i) - path.Item(i - 1);
        const Vector2 toward = wanted[static_cast<size_t>(i)] - path.Item(i - 1);
        EXPECT_NEAR(link.x * toward.y - link.y * toward.x, 0, 1e-4f) << i;
        EXPECT_GT(link.x * toward.x + link.y * toward.y, 0) << i;
    }
}

// Pulling in keeps points nearer than the spacing where they are and brings the others to it.
TEST_P(PathSpacingTest, ReCalculateDistancePullsFarPointsInAndNeverPushesPointsApart) {
    std::vector<Vector2> points = GetParam().Points;
    // A point a little nearer than the spacing to the one before stays put.
    points.insert(points.begin() + 1, points[0] + Vector2(0.1f, 0.1f));
    Path path({0, 0});
    path.SetPoints(points);
    path.ReCalculateDistance();
    EXPECT_EQ(path.Item(1), points[1]);
    // Starts at 2 because link 1 is the deliberately short one, about 0.14 long.
    for (int i = 2; i < path.NumPoints(); ++i) EXPECT_NEAR(Gap(path, i), 0.4f, 1e-5f) << i;
    // A second pass over links that are already short enough must leave the near point alone too.
    path.ReCalculateDistance();
    EXPECT_EQ(path.Item(1), points[1]);
}

// The layout's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, PathSpacingTest,
                         ::testing::Values(Layout{"Straight", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
                                           Layout{"Bent", {{0, 0}, {0, -2}, {3, -2}, {3, 1}, {-1, 5}}},
                                           Layout{"Diagonal", {{-2, 3}, {-1, 2}, {0.5f, 0.5f}, {7, -6}}}),
                         [](const auto& tested) { return tested.param.Name; });

TEST(PathTest, MovingAPointLaterThanTheFirstKeepsItOneSpacingFromTheOneBefore) {
    Path path({0, 0});
    path.SetPoints({{0, 0}, {0.4f, 0}, {0.8f, 0}, {1.2f, 0}});
    // The point before is at (0.8, 0) and the request lies straight above it, so only the
    // direction is kept and the point stops at (0.8, 0.4).
    path.MovePoint(3, {0.8f, 10});
    EXPECT_NEAR(path.Item(3).x, 0.8f, 1e-6f);
    EXPECT_NEAR(path.Item(3).y, 0.4f, 1e-6f);
    // The first point has no point before it to be measured from, so it takes the requested
    // position unchanged.
    path.MovePoint(0, {-5, 7});
    EXPECT_EQ(path.Item(0), Vector2(-5, 7));
}

TEST(PathTest, RemovingAPointWhoseValueOccursTwiceRemovesTheFirst) {
    Path path({0, 0});
    path.SetPoints({{1, 1}, {2, 2}, {1, 1}, {3, 3}});
    // Index 2 holds (1, 1), as does index 0, and it is the entry at index 0 that goes, leaving (2,
    // 2) in front.
    path.RemoveAt(2);
    EXPECT_EQ(path.Points(), (std::vector<Vector2>{{2, 2}, {1, 1}, {3, 3}}));
}

TEST(PathTest, NearestPointIsTakenAtZeroDepthAndTiesGoToTheEarlierPoint) {
    Path path({0, 0});
    path.SetPoints({{0, 0}, {2, 0}, {4, 0}, {2, 0}});
    // x = 1 is equally far from (0, 0) and (2, 0), so the lower index wins. The query's z of 5
    // does not reach the result.
    EXPECT_EQ(path.GetClosesPoint({1, 0, 5}), Vector3(0, 0, 0));
    EXPECT_EQ(path.GetClosesPointIndex({1, 0, 5}), 0);
    // Points 1 and 3 are both at (2, 0), 0.1 away, and the earlier one is returned.
    EXPECT_EQ(path.GetClosesPointIndex({2.1f, 0, 0}), 1);
    path.Set(3, {9, 9, 9});
    EXPECT_EQ(path.Item(3), Vector2(9, 9));
    // Index 4 is one past the last point, and setting it neither adds a point nor changes the
    // count.
    path.Set(4, {1, 1, 1});
    EXPECT_EQ(path.NumPoints(), 4);
}

TEST(PathTest, LoopIndexWrapsBothWaysAndAnOpenedPathLosesItsLastTwoPoints) {
    Path path({0, 0});
    path.SetPoints({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    // With six points, -1 wraps to 5 and 6 wraps to 0, even though the path is still open.
    EXPECT_EQ(path.LoopIndex(-1), 5);
    EXPECT_EQ(path.LoopIndex(6), 0);
    path.SetAutoSetControlPoints(true);
    path.ToggleClosed();
    EXPECT_TRUE(path.IsClosed());
    EXPECT_EQ(path.NumPoints(), 6);
    // Eight points, so that six remain once opening drops the last two. The (9, 9) entries are
    // then overwritten: the second point becomes the middle of (0, 0) and (2, 0), and the
    // second-last the middle of (3, 0) and (5, 0).
    path.SetPoints({{0, 0}, {9, 9}, {2, 0}, {3, 0}, {9, 9}, {5, 0}, {6, 0}, {7, 0}});
    path.ToggleClosed();
    EXPECT_FALSE(path.IsClosed());
    // Opened with automatic controls: the second and the second-last points sit between their
    // neighbours.
    EXPECT_EQ(path.Points(), (std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    EXPECT_EQ(Path().LoopIndex(3), 3);
}

}  // namespace
