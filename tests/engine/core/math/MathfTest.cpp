/*
 * Checks the scalar helpers at the places where they are easily got wrong: angles across the 0/360
 * seam, negative input to wrapping, halves in rounding, empty ranges and zero time steps. The
 * tables pair inputs with expected results, and loops add range checks that must hold for each
 * row.
 */
#include "engine/core/math/Mathf.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {

// The result lies above -180 and up to 180 inclusive. From 350 to 10 the plain difference is -340,
// and adding 360 gives 20. A half turn comes out as +180 in both directions, as the row from 0 to
// -180 shows.
TEST(Mathf, DeltaAngleTakesTheShortWayRound) {
    const struct {
        float current, target, delta;
    } cases[] = {{0, 90, 90},   {350, 10, 20},     {10, 350, -20}, {0, 180, 180},    {0, -180, 180},
                 {720, 30, 30}, {-1080, -30, -30}, {0, 540, 180},  {90, 90.5f, 0.5f}};
    for (auto c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
        EXPECT_GT(Mathf::DeltaAngle(c.current, c.target), -180.0f);
        EXPECT_LE(Mathf::DeltaAngle(c.current, c.target), 180.0f);
    }
    // The result is 350 plus half of the 20 degree difference. It is not wrapped, so 360 is
    // expected and not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // The step of 50 is larger than the 20 degrees left, so the target itself comes back.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
}

// The result is at least 0 and strictly below the length. The row with -1e-8 is the hard one: 360
// - 1e-8 rounds to 360 as a float, which would fall outside the range, so 0 is expected.
TEST(Mathf, RepeatWrapsNegativesIntoTheRange) {
    const struct {
        float t, length, expected;
    } cases[] = {{-1, 360, 359}, {-360, 360, 0}, {370, 360, 10}, {-0.5f, 2, 1.5f}, {4, 2, 0}, {-1e-8f, 360, 0}};
    for (auto c : cases) {
        const float r = Mathf::Repeat(c.t, c.length);
        EXPECT_NEAR(r, c.expected, 1e-4f) << c.t;
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, c.length);
    }
    // The value climbs to 2 and comes back down, so 3 reads as 4 - 3 = 1.
    EXPECT_NEAR(Mathf::PingPong(3, 2), 1, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(-0.5f, 2), 0.5f, 1e-6f);
}

// A half goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
TEST(Mathf, RoundToIntRoundsHalvesToEven) {
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
                                           {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (auto [value, expected] : cases) {
        EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
        EXPECT_EQ(Mathf::Round(value), static_cast<float>(expected)) << value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, InterpolationEdges) {
    // A range of no width gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0);
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 10), 0);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 25), 1);
    // A range may run downwards: (15 - 20) / (10 - 20) = 0.5.
    EXPECT_EQ(Mathf::InverseLerp(20, 10, 15), 0.5f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 20), 10);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
}

// The allowed difference grows with the values. At a million, 0.5 is a relative difference of 5e-7
// and passes, while 0.001 next to 1 does not.
TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
    float velocity = 0;
    float value = 0;
    // 300 steps of 0.01 cover 3 seconds, ten times the smoothing time. The velocity has to be kept
    // between calls, as each step reads and updates it.
    for (int i = 0; i < 300; ++i) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 0.01f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10, 1e-3f);

    // Capped speed: one step moves no further than maxSpeed allows.
    velocity = 0;
    // A speed of 5 for 0.1 seconds allows a move of 0.5.
    EXPECT_LE(Mathf::SmoothDamp(0, 100, velocity, 1, 5, 0.1f), 0.5f + 1e-4f);

    // A zero step at the target must not poison the velocity.
    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(10, 10, velocity, 0.3f, Mathf::Infinity, 0), 10);
    EXPECT_FALSE(std::isnan(velocity));
}

}  // namespace engine
