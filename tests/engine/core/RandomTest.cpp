/*
 * Checks the seeded random generator: repeatable sequences, the bounds of integer and float
 * ranges, and samples from geometric shapes. The generator's state is shared, so the tests seed it
 * before drawing and do not depend on the order they run in.
 */
#include "engine/core/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

// Seeds before drawing, so two calls with one seed agree whatever was drawn in between.
std::vector<std::uint32_t> Sequence(std::uint32_t seed, int count) {
    Random::Seed(seed);
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::NextUInt());
    return values;
}

TEST(Random, ASeedGivesTheSameSequenceOnEveryMachine) {
    // Golden values: a change here breaks every recorded replay and seeded level.
    EXPECT_EQ(Sequence(42, 4), (std::vector<std::uint32_t>{2837322924u, 544945897u, 479756282u, 3500138142u}));
    EXPECT_EQ(Sequence(7, 100), Sequence(7, 100));
    EXPECT_NE(Sequence(7, 100), Sequence(8, 100));
}

TEST(Random, IntRangeExcludesItsUpperBoundAndReachesBothEnds) {
    // A fixed seed makes the spread below the same on each run, not a matter of luck.
    Random::Seed(1);
    std::vector<int> counts(7);
    for (int i = 0; i < 7000; ++i) {
        const int value = Random::Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        // Shifts -3..3 to the indexes 0..6.
        ++counts[value + 3];
    }
    for (int count : counts) EXPECT_GT(count, 800);  // about 1000 each
}

TEST(Random, IntRangeEdgeCases) {
    Random::Seed(3);
    // An empty or reversed range gives its first argument, and 9 to 10 leaves just 9.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(9, 10), 9);
    for (int i = 0; i < 100; ++i) {
        // This span is 4294967295, more than an int can hold, so the width must not be computed as
        // a signed int.
        const int value = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothBounds) {
    Random::Seed(5);
    for (int i = 0; i < 10000; ++i) {
        const float value = Random::Range(0.1f, 0.7f);
        ASSERT_GE(value, 0.1f);
        ASSERT_LE(value, 0.7f);
        // Reversed float bounds still span the range, unlike reversed integer bounds.
        const float reversed = Random::Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);

    // Seeds found to start with the lowest and the highest raw value.
    Random::Seed(7343654);
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::Seed(2168589);
    EXPECT_EQ(Random::Value(), 1.0f);
    Random::Seed(7343654);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    Random::Seed(2168589);
    // Compared exactly: rounding must carry the highest draw neither past the bound nor short of
    // it.
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
}

}  // namespace
}  // namespace engine

namespace engine {

TEST(Random, GeometricSamplesStayInsideTheirShapes) {
    Random::Seed(7);
    for (int i = 0; i < 1000; ++i) {
        // The small allowance covers float rounding in the magnitude.
        EXPECT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);
        EXPECT_LE(Random::InsideUnitSphere().Magnitude(), 1.0f + 1e-6f);
        EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::RotationUniform();
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
}

}  // namespace engine
