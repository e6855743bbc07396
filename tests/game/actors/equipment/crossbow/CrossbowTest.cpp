#include <functional>
#include <gtest/gtest.h>

#include "game/actors/equipment/crossbow/AimMath.h"
#include "game/actors/equipment/crossbow/CrossbowView.h"
#include "game/actors/equipment/crossbow/GearCrossbow.h"
#include "tests/game/actors/equipment/crossbow/CrossbowScene.h"
#include "tests/support/CaseName.h"

namespace CrossbowTest {
namespace {

struct Aim : engine::NamedCase {
    Vector3 Offset;
    float Angle;
};

class AimAngleTest : public ::testing::TestWithParam<Aim> {};

// The aim turns the rotator about z by 90 - θ, θ the pointer's angle from the x axis.
TEST_P(AimAngleTest, IsNinetyLessThePointersAngle) {
    EXPECT_NEAR(AimMath::AimAngle(GetParam().Offset), GetParam().Angle, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, AimAngleTest,
                         ::testing::Values(Aim{{"Above"}, {0, 2, 0}, 0}, Aim{{"Right"}, {3, 0, 0}, 90},
                                           Aim{{"Left"}, {-1, 0, 0}, -90}, Aim{{"UpRight"}, {1, 1, 0}, 45},
                                           Aim{{"Below"}, {0, -1, 0}, 180}, Aim{{"OnTheRotator"}, {0, 0, 0}, 90}),
                         engine::CaseName());

class CrossbowShotTest : public CrossbowScene {};

// A press on the crossbow, a drag to the right and a release: the rotator aims right and the
// arrow leaves along it. A press beside it neither aims nor shoots.
TEST_F(CrossbowShotTest, ADragOnTheCrossbowAimsAndItsReleaseShoots) {
    Build();
    int shots = 0;
    crossbow->Shot.AddListener([&] { ++shots; });
    Frame();
    Press({2, 2, 0});
    MoveTo({3, 2, 0});
    Frame(2);
    Release();
    EXPECT_EQ(shots, 0);
    EXPECT_FALSE(crossbow->IsDragged());
    EXPECT_EQ(Stage(), CrossbowFiringStages::Wait);

    Press({0, 0, 0});
    EXPECT_TRUE(crossbow->IsDragged());
    MoveTo({3, 0, 0});
    Frame(2);
    EXPECT_NEAR(rotator->GetTransform().EulerAngles().z, 90, 0.5f);
    Release();
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(Stage(), CrossbowFiringStages::Firing);
    Frame(3);
    EXPECT_GT(arrowBody->Velocity().x, 9.0f);
    EXPECT_GT(arrow->GetTransform().Position().x, 0.7f);

    // Pressing while the shot is out does nothing.
    Press({0, 0, 0});
    EXPECT_FALSE(crossbow->IsDragged());
    Release();
    EXPECT_EQ(shots, 1);
}

struct StopRule : engine::NamedCase {
    std::function<void(CrossbowValues&)> Tune;
    /// Something in the arrow's way: a wall that stops it, when set.
    bool Wall;
    bool Pulled;
};

class CrossbowStopRuleTest : public CrossbowScene, public ::testing::WithParamInterface<StopRule> {};

// Every way a flight ends: the crossbow stops and reels in (Lock, then Pull, then Wait), or,
// past the free-flight time, resets at once without a pull.
TEST_P(CrossbowStopRuleTest, EndsTheFlightByItsRule) {
    CrossbowValues values;
    GetParam().Tune(values);
    Build(values);
    if (GetParam().Wall) Wall("Wall", {0, 2.5f, 0}, {4, 0.4f, 1}, 0, false);
    int pulls = 0, resets = 0;
    bool locked = false;
    crossbow->PullingStarted.AddListener([&] { ++pulls; });
    crossbow->Reseted.AddListener([&] { ++resets; });
    Frame();
    crossbow->StartFire();
    ASSERT_TRUE(FrameUntil([&] {
        locked = locked || Stage() == CrossbowFiringStages::Lock;
        return resets > 0;
    }));
    EXPECT_EQ(locked, GetParam().Pulled);
    EXPECT_EQ(pulls, GetParam().Pulled ? 1 : 0);
    EXPECT_EQ(Stage(), CrossbowFiringStages::Wait);
    EXPECT_EQ(chain->Count(), 1);
    EXPECT_TRUE(arrow->IsFrozen());
    EXPECT_NEAR(Vector3::Distance(arrow->GetTransform().Position(), {0, 0.6f, 0}), 0, 1e-3f);
    EXPECT_FALSE(crossbow->IsStoppingWaitRecorded());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CrossbowStopRuleTest,
    ::testing::Values(StopRule{{"FreeFlightTimeOut"}, [](CrossbowValues& v) { v.freeFlyTime = 0.3f; }, false, false},
                      StopRule{{"TooFar"}, [](CrossbowValues& v) { v.maxDistance = 2; }, false, true},
                      StopRule{{"ChainFull"}, [](CrossbowValues& v) { v.chainLength = 4; }, false, true},
                      StopRule{{"SlowBehindAWall"}, [](CrossbowValues&) {}, true, true},
                      StopRule{
                          {"TooSlowForThePull"}, [](CrossbowValues& v) { v.pullRequireVelocity = 2; }, false, true}),
    engine::CaseName());

struct PullGiveUp : engine::NamedCase {
    float MinSpeed;  // below it the reeled-in arrow counts as stuck
    bool GivenUp;
};

class CrossbowViewTest : public CrossbowScene, public ::testing::WithParamInterface<PullGiveUp> {};

// An empty arrow that stays slow while it is reeled in makes the view reset the crossbow a
// tenth of a second into the pull; one that moves is reeled in to the end.
TEST_P(CrossbowViewTest, GivesUpAPullThatStaysSlowAfterItsTime) {
    Build();
    AddConfigured<CrossbowView>(&crossbow->GetGameObject(), [&](CrossbowView& v) {
        SetField(v, "_crossbow", crossbow);
        SetField(v, "_arrow", arrow);
        SetField(v, "_minPullingResetSpeed", GetParam().MinSpeed);
        SetField(v, "_timeForReset", 0.1f);
    });
    Wall("Wall", {0, 2.5f, 0}, {4, 0.4f, 1}, 0, false);
    int pulling = -1, reset = -1, frame = 0;
    crossbow->PullingStarted.AddListener([&] { pulling = frame; });
    crossbow->Reseted.AddListener([&] { reset = frame; });
    Frame();
    crossbow->StartFire();
    for (; frame < 1000 && reset < 0; ++frame) Frame();
    ASSERT_GE(pulling, 0);
    ASSERT_GE(reset, pulling);
    const int pullFrames = reset - pulling;
    if (GetParam().GivenUp) {
        EXPECT_LE(pullFrames, 14);
        EXPECT_GE(pullFrames, 10);
    } else {
        EXPECT_GT(pullFrames, 14);
    }
    EXPECT_EQ(Stage(), CrossbowFiringStages::Wait);
}

INSTANTIATE_TEST_SUITE_P(Pulls, CrossbowViewTest,
                         ::testing::Values(PullGiveUp{{"StuckArrowGivenUp"}, 1000.0f, true},
                                           PullGiveUp{{"MovingArrowReeledIn"}, 0.0f, false}),
                         engine::CaseName());

// Without the velocity rule and with nothing in the way the arrow flies on, paying out links,
// until the free-flight time.
TEST_F(CrossbowShotTest, AFreeArrowPaysOutTheChainAndResetsAfterTheFreeFlightTime) {
    CrossbowValues values;
    values.freeFlyTime = 0.5f;
    Build(values);
    Frame();
    crossbow->StartFire();
    Frame(40);
    EXPECT_EQ(Stage(), CrossbowFiringStages::Firing);
    // 40 steps at 0.1 a step from 0.6 up: links come out of the spool at least one for every
    // two spacings of the way, and the newest never gets more than two spacings out.
    const float out = arrow->GetTransform().Position().y;
    EXPECT_GT(out, 4.0f);
    const ChainLink* last = chain->LastVisibleChainLink();
    ASSERT_NE(last, nullptr);
    EXPECT_LE(AimMath::PlanarDistance(last->Rigidbody()->Position(), spool->Position()), 0.6f);
    EXPECT_GE(chain->Count(), static_cast<int>(out / 0.6f));
    Frame(20);
    EXPECT_EQ(Stage(), CrossbowFiringStages::Wait);
}

// A fast arrow far from the spool adds as many links in one step as whole spacings fit.
TEST_F(CrossbowShotTest, OneStepAddsTheWholeSpacingsBetweenSpoolAndTheLastLink) {
    Build();
    Frame();
    crossbow->StartFire();
    // The leading link follows the arrow after the step; the spacing is measured to it.
    Frame();
    const int before = chain->Count();
    EXPECT_EQ(before, 1 + static_cast<int>(0.7f / 0.3f));
}

// Outside the free window after a ricochet a newest link that points across the arrow is
// refused and pinned in place; pointing along it again frees it. Inside the window the rule
// is not asked.
TEST_F(CrossbowShotTest, TheLinkRuleFollowsDirectionsOutsideTheWindowAfterARicochet) {
    CrossbowValues values;
    values.dotCheckerTime = 0.05f;
    Build(values);
    Frame();
    crossbow->StartFire();
    Frame(10);
    auto lastConstraints = [&] { return chain->LastVisibleChainLink()->Rigidbody()->Constraints(); };
    auto turnArrow = [&](float z) { arrow->GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, z})); };
    turnArrow(90);
    const int before = chain->Count();
    Frame(3);
    EXPECT_EQ(chain->Count(), before);
    EXPECT_EQ(lastConstraints(), engine::RigidbodyConstraints::FreezePosition);
    turnArrow(0);
    Frame(3);
    EXPECT_EQ(lastConstraints(), engine::RigidbodyConstraints::FreezePositionZ);
    Frame(5);
    EXPECT_GT(chain->Count(), before);
    crossbow->ResetDotTimer();
    turnArrow(90);
    Frame(2);
    EXPECT_EQ(lastConstraints(), engine::RigidbodyConstraints::FreezePositionZ);
    Frame(6);
    EXPECT_EQ(lastConstraints(), engine::RigidbodyConstraints::FreezePosition);
}

// A slow arrow starts the stopping wait once; speeding up again cancels it, and the reset
// clears a wait still running, so a late wait never stops an idle crossbow.
TEST_F(CrossbowShotTest, TheStoppingWaitIsCancelledBySpeedAndByTheReset) {
    CrossbowValues values;
    values.arrowStoppingTime = 0.5f;
    Build(values);
    Frame();
    crossbow->StartFire();
    Wall("Wall", {0, 1.5f, 0}, {4, 0.4f, 1}, 0, false);
    ASSERT_TRUE(FrameUntil([&] { return crossbow->IsStoppingWaitRecorded(); }, 100));
    crossbow->ResetCrossbow();
    EXPECT_FALSE(crossbow->IsStoppingWaitRecorded());
    // Past the wait's end and on, the idle crossbow is never stopped (a stop would lock it, pull
    // and reset it again, so only watching every frame shows it).
    for (int frame = 0; frame < 80; ++frame) {
        Frame();
        ASSERT_EQ(Stage(), CrossbowFiringStages::Wait) << "frame " << frame;
    }
}

// A gear-mounted crossbow holds its gear still from the shot to the reset.
TEST_F(CrossbowShotTest, AGearCrossbowLocksItsGearForTheShot) {
    CrossbowValues values;
    values.freeFlyTime = 0.2f;
    Build(values);
    engine::DestroyImmediate(crossbow);
    chain->RemoveChain();
    auto* gear = LevelBody(engine::GameObject::Create("Gear"));
    auto* mounted = Configure<GearCrossbow>(values);
    SetField(*mounted, "_gear", gear);
    Frame();
    mounted->StartFire();
    EXPECT_TRUE(gear->IsKinematic());
    ASSERT_TRUE(FrameUntil([&] { return mounted->CurentStage() == CrossbowFiringStages::Wait; }, 100));
    EXPECT_FALSE(gear->IsKinematic());
}

}  // namespace
}  // namespace CrossbowTest
