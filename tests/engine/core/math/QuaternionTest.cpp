/*
 * Checks the rotation conventions that the rest of the engine has to agree on: the direction of
 * positive turns, the order of Euler angles and the order of products. Further tests cover
 * conversions to and from angles, axes and directions, and interpolation. Since q and -q are the
 * same rotation, results are compared by what they do to vectors or by the angle between them, not
 * by raw components.
 */
#include "engine/core/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/core/math/MathExpect.h"

namespace engine {

// One row of the table below: rotation must carry from onto to.
struct TurnCase {
    Quaternion rotation;
    Vector3 from;
    Vector3 to;
};

// A quarter turn about y takes forward to right, and one about z takes right to up. The last row
// runs the z turn backwards, so up goes to right.
TEST(Quaternion, PositiveTurnsFollowTheLeftHandRule) {
    const TurnCase cases[] = {
        {Quaternion::Euler(0, 90, 0), Vector3::Forward(), Vector3::Right()},
        {Quaternion::Euler(90, 0, 0), Vector3::Up(), Vector3::Forward()},
        {Quaternion::Euler(0, 0, 90), Vector3::Right(), Vector3::Up()},
        {Quaternion::AngleAxis(90, Vector3::Up()), Vector3::Forward(), Vector3::Right()},
        {Quaternion::AngleAxis(-90, Vector3::Forward()), Vector3::Up(), Vector3::Right()},
    };
    for (const TurnCase& c : cases) EXPECT_TRUE(Near(c.rotation * c.from, c.to)) << testing::PrintToString(c.rotation);
}

// The first check in steps: x by 90 takes Forward to Down, and the turn about y then leaves Down
// where it is.
TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Were y applied before x, Forward would end on Right here.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down()));
    // Were z applied after y, Up would end on Left here.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::Up(), Vector3::Forward()));

    // The right factor acts first, so this product reads z, x, y from right to left.
    const Quaternion composed =
        Quaternion::Euler(0, 70, 0) * Quaternion::Euler(-25, 0, 0) * Quaternion::Euler(0, 0, 130);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(-25, 70, 130), composed, 1e-3f));
}

// These inputs keep x between -90 and 90, the range in which the angles come back unchanged apart
// from whole turns.
TEST(Quaternion, EulerAnglesRoundTrip) {
    // Inputs already in the canonical range come back as they went in (modulo 360).
    const Vector3 canonical[] = {{0, 0, 0},          {10, 20, 30},  {-30, 45, 170}, {89, 10, 20},
                                 {-89.5f, 300, -60}, {45, 180, 90}, {0, 0, 180},    {5, -170, 359}};
    for (Vector3 angles : canonical) {
        const Vector3 back = Quaternion::Euler(angles).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            // Angles come back in 0 to 360, so -30 returns as 330. DeltaAngle compares them around
            // the circle and sees no difference.
            EXPECT_NEAR(Mathf::DeltaAngle(back[i], angles[i]), 0.0f, 2e-3f)
                << "axis " << i << " of " << testing::PrintToString(angles);
        }
    }
}

// Near x = 90 or -90 the y and z turns share one axis, and many pairs give the same rotation. An x
// beyond 90 has a second form as well: (120, 10, 5) equals (60, 190, 185). So the rotation is
// compared and not the angles, and these must still lie from 0 to below 360.
TEST(Quaternion, EulerAnglesGiveTheSameRotationEvenAtGimbalLock) {
    const Vector3 angles[] = {{90, 30, 0},        {90, 30, 40},     {-90, 0, 45},       {270, 359, 1},    {120, 10, 5},
                              {89.9999f, 40, 30}, {89.99f, 20, 70}, {-89.98f, 80, -30}, {90.01f, -15, 15}};
    for (Vector3 a : angles) {
        const Quaternion q = Quaternion::Euler(a);
        const Vector3 back = q.EulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 1e-3f)) << testing::PrintToString(a);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // At lock the whole turn about the vertical goes to y.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 0).EulerAngles(), {90, 30, 0}, 1e-3f));
    // Looking straight down, a z turn undoes a y turn, so 30 and 40 merge into y = 30 - 40 = -10,
    // returned as 350, with z set to 0.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 40).EulerAngles(), {90, 350, 0}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(-10, 0, 0).EulerAngles(), {350, 0, 0}, 1e-3f));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion rotations[] = {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-80, 170, 5),
                                    Quaternion::AngleAxis(200, {1, 2, 3}), Quaternion::Identity()};
    const Vector3 v{0.3f, -2, 5};
    for (Quaternion q : rotations) {
        // Both orders are checked, as quaternion products do not commute in general.
        EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
        EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::Identity()));
        EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-4f));
    }
}

TEST(Quaternion, ProductAppliesTheRightFactorFirst) {
    const Quaternion a = Quaternion::Euler(0, 90, 0);
    const Quaternion b = Quaternion::Euler(90, 0, 0);
    const Vector3 v{0.2f, 0.7f, -1.3f};
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    // Shows that the order matters for these two turns, so the check above could not pass with the
    // factors swapped.
    EXPECT_FALSE(Near((b * a) * v, a * (b * v)));
}

// The directions need not have unit length. The straight up and straight down rows matter most:
// there the default up hint is parallel to the direction and cannot settle the roll by itself.
TEST(Quaternion, LookRotationTurnsForwardOntoTheDirection) {
    const Vector3 directions[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {3, 4, -5}, {0, 1, 0}, {0, -2, 0}, {0.01f, 1, 0}};
    for (Vector3 d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::Forward(), d.Normalized())) << testing::PrintToString(d);
        // The right axis must stay horizontal, also for the vertical directions.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f) << "rolled";
    }
    // The local up stays on the side of the hint.
    const Quaternion tilted = Quaternion::LookRotation({1, -1, 0}, Vector3::Up());
    EXPECT_GT(Vector3::Dot(tilted * Vector3::Up(), Vector3::Up()), 0.0f);
    // With another hint the local up follows it: looking along forward with right as the hint, up
    // turns onto right.
    EXPECT_TRUE(Near(Quaternion::LookRotation({0, 0, 1}, Vector3::Right()) * Vector3::Up(), Vector3::Right()));
    // A zero vector has no direction, and identity is the agreed answer.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
}

// Lengths are ignored. The opposite pairs are the special case: their cross product is zero and
// gives no axis, so some perpendicular axis has to be chosen for the half turn. Equal directions
// must give no turn.
TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    const std::pair<Vector3, Vector3> pairs[] = {{{1, 0, 0}, {0, 1, 0}},     {{0, 0, 2}, {3, 0, 0}},
                                                 {{1, 2, 3}, {-3, 1, 0.5f}}, {{1, 0, 0}, {-1, 0, 0}},
                                                 {{0, 1, 0}, {0, -1, 0}},    {{1, 1, 1}, {1, 1, 1}}};
    for (auto [from, to] : pairs)
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized()))
            << testing::PrintToString(from) << " -> " << testing::PrintToString(to);
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()), Quaternion::Euler(0, 90, 0)));
}

TEST(Quaternion, AngleAxisRoundTripsAndMeasuresAngles) {
    float angle = 0;
    Vector3 axis;
    // The axis is given with length 2 and comes back with length 1.
    Quaternion::AngleAxis(75, {0, 2, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::Up()));
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0);
    // Without a turn there is no particular axis, so the check asks for unit length and leaves the
    // direction open.
    EXPECT_NEAR(axis.Magnitude(), 1, 1e-6f);

    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 50, 0)), 40, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 350, 0)), 10, 1e-3f);
    // For so small an angle the cosine of its half differs from 1 by about 1e-7, close to the
    // limit of a float. An angle worked out from the cosine alone could be rounded away to 0 or
    // come out far off.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.05f, 0, 0)), 0.05f, 1e-3f);
}

// From 10 to 350 the short way is 20 degrees back through 0, so the middle is identity and not a
// half turn. A factor above 1 stops at the target.
TEST(Quaternion, InterpolationTakesTheShortWayAndStopsAtTheTarget) {
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 350, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 120, 0), 0.25f),
                             Quaternion::Euler(0, 30, 0)));

    // Takes 5 of the 20 degrees, from 10 down to 5; the 90 below is more than the distance and
    // ends on the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 5), Quaternion::Euler(0, 5, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 90), to));
}

// Equality accepts both signs and has a small tolerance: a hundredth of a degree counts as the
// same, a whole degree does not.
TEST(Quaternion, EqualityMeansTheSameRotation) {
    const Quaternion q = Quaternion::Euler(30, 40, 50);
    EXPECT_TRUE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_TRUE(q == Quaternion::Euler(30, 40, 50.01f));
    EXPECT_FALSE(q == Quaternion::Euler(30, 40, 51));
}

}  // namespace engine
