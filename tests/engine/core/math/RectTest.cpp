/*
 * Checks Rect against hand-worked points and neighbours, covering which edges count as inside and
 * when two rects overlap.
 */
#include "engine/core/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Rect, ContainsTheMinEdgesButNotTheMaxEdges) {
    // x spans -1 to 3 and y spans 2 to 4, giving centre (1, 3) and size (4, 2).
    const Rect r = Rect::MinMaxRect(-1, 2, 3, 4);
    const std::pair<Vector2, bool> cases[] = {
        {{-1, 2}, true}, {{0, 3}, true},       {{3, 3}, false},          {{0, 4}, false},
        {{3, 4}, false}, {{-1.01f, 3}, false}, {{2.999f, 3.999f}, true},
    };
    for (auto [point, inside] : cases) EXPECT_EQ(r.Contains(point), inside) << point.x << ", " << point.y;
    EXPECT_EQ(r.Center(), Vector2(1, 3));
    EXPECT_EQ(r.Size(), Vector2(4, 2));
}

TEST(Rect, TouchingRectsDoNotOverlap) {
    const Rect a{0, 0, 2, 2};
    EXPECT_TRUE(a.Overlaps({1, 1, 2, 2}));
    EXPECT_FALSE(a.Overlaps({2, 0, 2, 2}));
    EXPECT_FALSE(a.Overlaps({0, -2, 2, 2}));
    EXPECT_TRUE(a.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace engine
