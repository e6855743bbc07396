/*
 * Checks how a fish picks its patrol points, swims between them and turns towards a target. The
 * patrol tests take the points from a component or let a whole fish swim in a pond over many
 * frames. The turning and threshold tests instead build a chase movement on the fish's body and
 * call it directly, without running a frame, so only those calls move the body.
 */
#include "game/actors/fish/FishMovement.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

#include "engine/core/math/Mathf.h"
#include "tests/game/actors/fish/FishScene.h"
#include "tests/support/CaseName.h"

namespace FishTest {
namespace {

class FishMovementTest : public FishScene {};

TEST_F(FishMovementTest, PatrolPointsAlternateSidesStartingLeftEachTimeARandomPointOfThatSide) {
    engine::GameObject* owner = engine::GameObject::Create("Points");
    // The x values all differ, so the sets below count distinct points by x alone.
    FishPatrolPoints* points = MakePatrolPoints(owner, {{-3, 0, 0}, {-2, 0, 0}}, {{2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    std::set<float> left, right;
    // Forty calls give twenty draws a side. If the three right points are equally likely, the
    // chance of missing one of them is about 1 in 1100.
    for (int i = 0; i < 40; ++i) {
        engine::Transform* point = points->GetNextPoint();
        ASSERT_NE(point, nullptr);
        const float x = point->Position().x;
        if (i % 2 == 0) {
            EXPECT_LT(x, 0) << "call " << i;
            left.insert(x);
        } else {
            EXPECT_GT(x, 0) << "call " << i;
            right.insert(x);
        }
    }
    EXPECT_EQ(left.size(), 2u);
    EXPECT_EQ(right.size(), 3u);
}

TEST_F(FishMovementTest, APatrollingFishSwimsToItsPointAndThenToTheOtherSide) {
    // The pond spans x from -3 to 3 and y from -2 to 0, which puts its patrol points at (-2, -1)
    // and (2, -1) with the fish starting halfway between them.
    Water* water = MakeWater("Pond", {0, -2, 0}, 6, 2);
    FishParts f = MakeFish("Fish", {0, -1, 0});
    // The fish learns of its water through a contact, so frames have to run before it has one and
    // starts to patrol.
    Frame(2);
    ASSERT_EQ(f.fish->GetWater(), water);
    auto* patrol = dynamic_cast<FishPassiveMovement*>(f.fish->Movement());
    ASSERT_NE(patrol, nullptr);
    EXPECT_LT(patrol->Target()->Position().x, 0) << "the first point is on the left";
    std::string sides;
    // Starts on the left like the first target, so the first letter recorded is the first change
    // of side, an R.
    float lastSide = -1;
    for (int i = 0; i < 1000; ++i) {
        Frame();
        // Fetched again after the frame, so that no pointer is kept across an update in which the
        // fish could take another movement.
        patrol = dynamic_cast<FishPassiveMovement*>(f.fish->Movement());
        const float side = patrol->Target()->Position().x < 0 ? -1.0f : 1.0f;
        // Letters mark changes of target, not frames. They come at about 1, 3, 5, 7 and 9 seconds,
        // so the loop must run past nine seconds to collect five.
        if (side != lastSide) sides += side < 0 ? 'L' : 'R';
        lastSide = side;
    }
    // 4 units between the points at 2 a second: a crossing every 2 s after the first second.
    EXPECT_EQ(sides.substr(0, 5), "RLRLR");
    EXPECT_EQ(f.fish->GetWater(), water) << "patrolling never leaves the water";
}

TEST_F(FishMovementTest, TheTurnAboutYFollowsTheHeadingAtTheTurningSpeed) {
    FishParts f = MakeFish("Fish", {0, 0, 0});
    engine::GameObject* left = engine::GameObject::Create("Left");
    left->GetTransform().SetPosition({-2, 0, 0});
    FishAggressiveMovement chase(settings, f.body, &left->GetTransform());
    chase.RotateToTarget(left->GetTransform());
    const float firstTurn =
        engine::Quaternion::Angle(engine::Quaternion::Identity(), f.body->GetTransform().Rotation());
    // The target lies straight behind, a turn of 180 degrees, and one call covers the fraction
    // speed times step of it. At speed 5, a step of 0.01 would give 9 degrees.
    EXPECT_NEAR(firstTurn, 180 * settings->RotationSpeed() * Step, 0.5f);
    for (int i = 0; i < 200; ++i) chase.RotateToTarget(left->GetTransform());
    // The fish faces along its local x axis, so a right vector of -1 in x means it has come fully
    // round.
    EXPECT_NEAR(f.body->GetTransform().Right().x, -1, 1e-3f);
    chase.Rotate(left->GetTransform());
    // A half turn may read as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(0, f.body->Rotation().EulerAngles().z)), 180,
                1e-2f);  // about z this time
}

struct ThresholdCase : engine::NamedCase {
    Vector3 body;
    Vector3 target;
    // Expected answers: `near` against the 0.3 distance limit and `aligned` against the 10 degree
    // limit of the scene's settings.
    bool near;
    bool aligned;
};

class FishThresholdTest : public FishScene, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(FishThresholdTest, DistanceIsMeasuredInThePlaneAndTheAngleFromTheOrigin) {
    const ThresholdCase& c = GetParam();
    FishParts f = MakeFish("Fish", c.body);
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->GetTransform().SetPosition(c.target);
    FishAggressiveMovement chase(settings, f.body, &target->GetTransform());
    EXPECT_EQ(chase.IsMinDistanceToTarget(target->GetTransform()), c.near);
    EXPECT_EQ(chase.IsMinRotateToTarget(target->GetTransform()), c.aligned);
}

// In the first case the points are 0.1 apart in the plane, though 5 apart in depth, while their
// directions from the origin differ by about 73 degrees. The second pair is 4.2 apart on one line
// through the origin. The third is 0.2 apart but in opposite directions, 180 degrees. In the last
// the body's direction has no length, and the angle counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, FishThresholdTest,
    ::testing::Values(ThresholdCase{{"TheDistanceIgnoresDepthTheAngleDoesNot"}, {1, 1, 0}, {1.1f, 1, 5}, true, false},
                      ThresholdCase{{"FarButInLineFromTheOrigin"}, {1, 1, 0}, {4, 4, 0}, false, true},
                      ThresholdCase{{"NearButAcrossTheOrigin"}, {0.1f, 0, 0}, {-0.1f, 0, 0}, true, false},
                      ThresholdCase{{"AtTheOriginTheAngleIsZero"}, {0, 0, 0}, {3, 0, 0}, false, true}),
    engine::CaseName());

}  // namespace
}  // namespace FishTest
