/*
 * Checks an axis-aligned box given by its centre and full size: its corners, how it grows, and its
 * distance to points and other boxes. Faces belong to the box throughout, for points and for
 * touching boxes alike.
 */
#include "engine/core/math/Bounds.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Bounds, ContainsItsFaces) {
    // Half the size goes to either side of the centre, so x runs from 1 - 1 = 0 to 1 + 1 = 2.
    const Bounds b({1, 0, 0}, {2, 4, 6});
    EXPECT_EQ(b.Min(), Vector3(0, -2, -3));
    EXPECT_EQ(b.Max(), Vector3(2, 2, 3));
    const std::pair<Vector3, bool> cases[] = {
        {{1, 0, 0}, true},      {{0, -2, -3}, true},     {{2, 2, 3}, true},
        {{2.01f, 0, 0}, false}, {{1, 0, -3.01f}, false}, {{-0.01f, 2, 3}, false},
    };
    for (auto [point, inside] : cases)
        EXPECT_EQ(b.Contains(point), inside) << point.x << ", " << point.y << ", " << point.z;
}

TEST(Bounds, EncapsulateAndExpandGrowTheBox) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    b.Encapsulate(Bounds({0, 0, -5}, {1, 1, 1}));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -5.5f));
    // The amount is added to the whole size, 1 on each side: the maximum goes from (3, 1, 1) to
    // (4, 2, 2).
    b.Expand(2);
    EXPECT_EQ(b.Max(), Vector3(4, 2, 2));
}

TEST(Bounds, DistancesAndIntersections) {
    const Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0, 0}), Vector3(0.5f, 0, 0));
    // The nearest point is (1, 1, 0), so the squared distance is 3² + 4² = 25.
    EXPECT_EQ(b.SqrDistance({4, 5, 0}), 25);
    EXPECT_EQ(b.SqrDistance({0, 0, 0}), 0);
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
}

}  // namespace engine
