/*
 * Checks the vector maths against values worked out by hand, comparing exactly or within a small
 * tolerance. The calls are independent of each other except in the damping test, which feeds value
 * and velocity back through 300 steps.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/VectorInt.h"
#include "tests/engine/core/math/MathExpect.h"

namespace engine {

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    // Right, up and forward form a cycle: crossing two neighbours in that order yields the third.
    // Swapping the operands would flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(Vector3, AnglesAreInDegrees) {
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 5}), 90, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-1, 0, 0}), 180, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 0.001f, 0}), 0.0573f, 1e-4f);  // acos would lose this
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), {1, 0, 0}), 0);
    // The third argument is the axis that decides the sign, so swapping the first two turns 90
    // into -90.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90, 1e-4f);
    EXPECT_EQ(Vector2::Perpendicular({1, 0}), Vector2(0, 1));
}

TEST(Vector3, LengthHelpers) {
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 0, 4}, 1), {0.6f, 0, 0.8f}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 3, 0}, 1), Vector3(0, 1, 0));
    // A step of 5 exceeds the distance of 3, so the move ends exactly on the target.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 3, 0}, 5), Vector3(0, 3, 0));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
}

TEST(Vector3, SlerpTurnsAlongTheArcAndLerpsTheLength) {
    // Halfway, the lengths 1 and 3 give 2 while the direction has turned 45 degrees.
    EXPECT_TRUE(Near(Vector3::Slerp({1, 0, 0}, {0, 0, 3}, 0.5f), Vector3(1, 0, 1).Normalized() * 2));
    // Opposite vectors do not determine a plane to turn in, so only the length and the zero x are
    // checked.
    const Vector3 half = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(half.Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(half.x, 0, 1e-5f);
    EXPECT_EQ(Vector3::Slerp({1, 0, 0}, {0, 1, 0}, 2), Vector3::Slerp({1, 0, 0}, {0, 1, 0}, 1));
}

TEST(Vector3, SmoothDampSettlesWithoutOvershoot) {
    Vector3 velocity;
    Vector3 value;
    const Vector3 target{3, -4, 0};
    for (int i = 0; i < 300; ++i) {
        value = Vector3::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, 0.01f);
        // Once value passes the target, this product turns negative, so an overshoot fails in the
        // step where it happens.
        ASSERT_GE(Vector3::Dot(target - value, target), 0.0f);
    }
    EXPECT_TRUE(Near(value, target, 1e-3f));
}

TEST(Vector, ConversionsAndIntegerVectors) {
    const Vector3 v = Vector2(1, 2);
    EXPECT_EQ(v, Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(4, 5, 6)), Vector2(4, 5));
    EXPECT_EQ(Vector2Int(1, 2) * 3 + Vector2Int(1, 1), Vector2Int(4, 7));
    EXPECT_EQ(Vector3(Vector3Int(1, 2, 3) - Vector3Int::One()), Vector3(0, 1, 2));
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -0.6f}), Vector2Int(2, -1));
}

}  // namespace engine
