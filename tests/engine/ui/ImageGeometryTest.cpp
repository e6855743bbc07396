/*
 * Checks how a sliced or tiled image is cut into quads, by building a grid from a description of
 * the image and reading back the vertices it writes. The vertices are reduced to the distinct cuts
 * along each axis, so a case states where the cuts fall and not the order of the vertices. The
 * vertex count is compared first, because the buffer for writing is sized from it. A separate test
 * covers the limit on the number of tiles.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

#include "tests/support/CaseName.h"

namespace engine {
namespace {

/// Where an axis is cut: a position in the rectangle's units and the texture coordinate there.
using Cuts = std::vector<std::pair<float, float>>;

struct SliceCase {
    const char* Name;
    Vector2 Size;
    // Left, bottom, right, top. Left 10 and right 30 in a width of 20 are halved to 5 and 15,
    // while their texture cuts stay at 10/64 and 34/64.
    Vector4 Border;  // in units; the sprite is 64 pixels square, a pixel a unit
    // Size of one repeat of the middle part; zero on an axis means it is stretched there and not
    // repeated.
    Vector2 Tile;
    bool FillCenter;
    // Counts just the quads that have area, at six vertices each: nine patches make 54 vertices.
    int Quads;
    // Listed by position and then by texture coordinate, the order CutsOf sorts into. Where two
    // tiles meet, one position appears twice with different texture coordinates.
    Cuts X;
    Cuts Y;
};

void PrintTo(const SliceCase& slice, std::ostream* out) { *out << slice.Name; }

// A cut is the pair of position and texture coordinate, so a seam where the texture jumps yields
// two cuts, such as 48 with 0.25 and 48 with 0.75. Vertices shared by neighbouring quads collapse
// into one, within a small tolerance for rounding.
Cuts CutsOf(const std::vector<DynamicVertex>& vertices, int axis) {
    Cuts cuts;
    for (const DynamicVertex& v : vertices) {
        const std::pair<float, float> cut{v.Position[axis], v.Uv[axis]};
        const bool known = std::any_of(cuts.begin(), cuts.end(), [&](const auto& c) {
            return std::abs(c.first - cut.first) < 1e-3f && std::abs(c.second - cut.second) < 1e-4f;
        });
        if (!known) cuts.push_back(cut);
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

void ExpectCuts(const Cuts& actual, const Cuts& expected, const char* axis) {
    // Leaves this function on a mismatch, which keeps the loop from reading past the shorter list;
    // the calling test goes on to its next check.
    ASSERT_EQ(actual.size(), expected.size()) << axis;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-3f) << axis << " cut " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-4f) << axis << " cut " << i;
    }
}

class SliceGridTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SliceGridTest, CutsTheRectangleWhereTheBordersSay) {
    const SliceCase& c = GetParam();
    Slicing slicing;
    slicing.Size = c.Size;
    slicing.Border = c.Border;
    // The same borders as a share of the 64 pixel texture: 16 becomes 0.25.
    slicing.UvBorder = c.Border * (1.0f / 64);
    slicing.Tile = c.Tile;
    slicing.FillCenter = c.FillCenter;
    const SliceGrid grid(slicing);
    ASSERT_EQ(grid.VertexCount(), static_cast<std::uint32_t>(c.Quads * 6));

    // Lower left, upper left, upper right, lower right. With the first corner at the origin,
    // vertex positions can be read directly as units along each axis.
    const Vector3 corners[4] = {{0, 0, 0}, {0, c.Size.y, 0}, {c.Size.x, c.Size.y, 0}, {c.Size.x, 0, 0}};
    std::vector<DynamicVertex> vertices(grid.VertexCount());
    grid.Write(vertices, corners, Color::Red());
    // An image without area still goes through the write with an empty buffer, but has no cuts to
    // compare.
    if (c.Quads == 0) return;
    ExpectCuts(CutsOf(vertices, 0), c.X, "x");
    ExpectCuts(CutsOf(vertices, 1), c.Y, "y");
    for (const DynamicVertex& v : vertices) EXPECT_EQ(v.Tint, Color::Red());
}

// Borders of 16 keep their size at both ends, and the middle stretches between 16 and 184.
const Cuts Wide{{0, 0}, {16, 0.25f}, {184, 0.75f}, {200, 1}};
const Cuts Tall{{0, 0}, {16, 0.25f}, {84, 0.75f}, {100, 1}};
// Borders wider than the rectangle shrink to share it; their texture stays whole.
const Cuts Squeezed{{0, 0}, {10, 0.25f}, {10, 0.75f}, {20, 1}};

// In the tiled case the middle is 168 wide, which is five tiles of 32 and a rest of 8. The rest
// shows 8/64 of the texture, from 0.25 to 0.375. That makes six tiles and two borders across and
// three rows, so 24 quads. When borders use up an axis the middle column or row vanishes, which
// leaves 2 times 3 quads for the narrow case and 2 times 2 for the one short both ways.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SliceGridTest,
    ::testing::Values(SliceCase{"NinePatchesWhenThereIsRoom", {200, 100}, {16, 16, 16, 16}, {}, true, 9, Wide, Tall},
                      SliceCase{"AFrameLeavesTheMiddleOut", {200, 100}, {16, 16, 16, 16}, {}, false, 8, Wide, Tall},
                      SliceCase{"NarrowerThanItsBorders", {20, 100}, {16, 16, 16, 16}, {}, true, 6, Squeezed, Tall},
                      SliceCase{"SmallerThanItsBordersBothWays",
                                {20, 24},
                                {16, 16, 16, 16},
                                {},
                                true,
                                4,
                                Squeezed,
                                Cuts{{0, 0}, {12, 0.25f}, {12, 0.75f}, {24, 1}}},
                      SliceCase{"UnevenBordersShrinkInProportion",
                                {20, 100},
                                {10, 0, 30, 0},
                                {},
                                true,
                                2,
                                Cuts{{0, 0}, {5, 10 / 64.0f}, {5, 34 / 64.0f}, {20, 1}},
                                Cuts{{0, 0}, {100, 1}}},
                      SliceCase{"NoBordersIsOneQuadEvenAsAFrame",
                                {200, 100},
                                {},
                                {},
                                false,
                                1,
                                Cuts{{0, 0}, {200, 1}},
                                Cuts{{0, 0}, {100, 1}}},
                      SliceCase{"TiledMiddleRepeatsAndCutsTheLastTile",
                                {200, 64},
                                {16, 16, 16, 16},
                                {32, 32},
                                true,
                                24,
                                Cuts{{0, 0},
                                     {16, 0.25f},
                                     {48, 0.25f},
                                     {48, 0.75f},
                                     {80, 0.25f},
                                     {80, 0.75f},
                                     {112, 0.25f},
                                     {112, 0.75f},
                                     {144, 0.25f},
                                     {144, 0.75f},
                                     {176, 0.25f},
                                     {176, 0.75f},
                                     {184, 0.375f},
                                     {184, 0.75f},
                                     {200, 1}},
                                Cuts{{0, 0}, {16, 0.25f}, {48, 0.75f}, {64, 1}}},
                      SliceCase{"TiledWithoutBordersRepeatsTheWholeSprite",
                                {100, 64},
                                {},
                                {64, 64},
                                true,
                                2,
                                Cuts{{0, 0}, {64, 0}, {64, 1}, {100, 36 / 64.0f}},
                                Cuts{{0, 0}, {64, 1}}},
                      SliceCase{"NothingWithoutArea", {0, 100}, {16, 16, 16, 16}, {}, true, 0, {}, {}}),
    CaseName());

TEST(SliceGrid, TilesAreCappedByGrowingThem) {
    Slicing slicing;
    slicing.Size = {10000, 10};
    // Tiles one unit wide would need 10000 quads in a single row; the count has to stop at the
    // limit instead.
    slicing.Tile = {1, 0};
    EXPECT_EQ(SliceGrid(slicing).VertexCount(), static_cast<std::uint32_t>(SliceGrid::MaxTiles * 6));
}

}  // namespace
}  // namespace engine
