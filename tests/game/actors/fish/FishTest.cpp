/*
 * Drives one fish through its life in and out of a pond and checks the state it reports after each
 * move. The fixture builds the pond, the fish and a prey object once per test; the tests then
 * teleport the fish across the water trigger, let time pass, and call the fish's own commands such
 * as setting a target, attacking or catching prey. Order matters: a target is refused for about
 * two seconds after entering water, so tests that need a chase wait 2.1 s first. Tests that need a
 * held fish attach a hook to it.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "engine/core/math/Mathf.h"
#include "tests/game/actors/fish/FishScene.h"
#include "tests/support/CaseName.h"

namespace FishTest {
namespace {

class FishStateTest : public FishScene {
protected:
    // The fish starts at y 3, clear of the pond, so each test begins before the first water
    // contact. The two frames run before the test body, once both objects exist.
    FishStateTest() : water(MakeWater("Pond", {0, -2, 0}, 4, 2)), f(MakeFish("Fish", {0, 3, 0})) { Frame(2); }
    void IntoWater() { Teleport(f, {0, -1, 0}); }
    void OutOfWater() { Teleport(f, {0, 3, 0}); }
    // Patrolling is told from the concrete type of the current movement object. A fish with no
    // movement gives false as well, because dynamic_cast of a null pointer is null.
    bool Patrolling() const { return dynamic_cast<FishPassiveMovement*>(f.fish->Movement()) != nullptr; }

    Water* water;
    FishParts f;
    engine::GameObject* prey = engine::GameObject::Create("Prey");
};

TEST_F(FishStateTest, TheWaterTriggerSwitchesBetweenPatrollingAtHalfSpeedAndFallingOutOfWater) {
    EXPECT_EQ(f.fish->GetWater(), nullptr);
    EXPECT_FALSE(f.body->UseGravity());  // a fish waits where it was placed until it first meets water
    EXPECT_EQ(f.body->Constraints() & engine::RigidbodyConstraints::FreezeRotation,
              engine::RigidbodyConstraints::FreezeRotation);
    IntoWater();
    EXPECT_EQ(f.fish->GetWater(), water);
    EXPECT_EQ(water->FishCount(), 1);
    EXPECT_TRUE(Patrolling());
    EXPECT_EQ(f.fish->SpeedMultiplier(), 0.5f);
    EXPECT_FALSE(f.body->UseGravity());
    Frame();
    EXPECT_NEAR(f.body->Velocity().Magnitude(), settings->MoveSpeed(), 1e-3f);  // steering to a patrol point
    OutOfWater();
    EXPECT_EQ(f.fish->GetWater(), nullptr);
    EXPECT_EQ(water->FishCount(), 0);
    EXPECT_TRUE(f.body->UseGravity());
    // At 0.01 s a frame this is about 50 frames, so the tolerance of 0.02 below allows the timer
    // to be two frames off.
    Seconds(0.5f);
    EXPECT_NEAR(f.fish->TimeOutWater(), 0.5f, 0.02f);
}

// One row of the target test: where the fish is, whether a hook holds it, how long it waited after
// entering the water, and whether SetTarget should then take effect.
struct TargetCase : engine::NamedCase {
    bool inWater;
    bool held;
    float waitAfterEntry;
    bool accepted;
};

class FishTargetTest : public FishStateTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(FishTargetTest, ATargetIsTakenOnlyAfterTheEntryCoolDownAndOutOfWaterOnlyWhenHeld) {
    const TargetCase& c = GetParam();
    IntoWater();
    // The wait runs before the hook is attached and before the water is cleared, so the entry
    // cool-down is measured from the same moment in all rows.
    Seconds(c.waitAfterEntry);
    if (c.held) {
        Hook hook = MakeHook("Hook", f.body->Position() + Vector3(0, 0.1f, 0));
        Frame();
        ASSERT_TRUE(hook.attacher->TryAttach(f.place, true));
        ASSERT_TRUE(f.fish->IsHeld());
    }
    if (!c.inWater) {
        f.fish->SetWater(nullptr);  // what the checker does when the last water's trigger is left
    }
    f.fish->SetTarget(&prey->GetTransform());
    EXPECT_EQ(f.fish->Target() != nullptr, c.accepted);
    EXPECT_EQ(f.fish->IsChasing(), c.accepted);
    // A refused target leaves the patrol multiplier of 0.5 in place; an accepted one raises it to
    // 1. Checking it beside the target shows that the refusal changed nothing halfway.
    EXPECT_EQ(f.fish->SpeedMultiplier(), c.accepted ? 1.0f : 0.5f);
}

// The first two rows differ only in the wait, 1.9 s against 2.1 s, and so bracket the two-second
// cool-down. The last two have both passed it and differ only in being held, which isolates that
// condition.
INSTANTIATE_TEST_SUITE_P(Cases, FishTargetTest,
                         ::testing::Values(TargetCase{{"InWaterRightAfterEntry"}, true, false, 1.9f, false},
                                           TargetCase{{"InWaterAfterTwoSeconds"}, true, false, 2.1f, true},
                                           TargetCase{{"OutOfWaterAndFree"}, false, false, 2.1f, false},
                                           TargetCase{{"OutOfWaterAndHeld"}, false, true, 2.1f, true}),
                         engine::CaseName());

TEST_F(FishStateTest, AFishJumpsOncePerWaterStayAndEveryAttackStopsAndTurnsIt) {
    prey->GetTransform().SetPosition({0, 2, 0});
    IntoWater();
    Seconds(2.1f);
    f.fish->SetTarget(&prey->GetTransform());
    // Clears the chase speed, so that the velocity measured after the next frame comes from the
    // attack alone.
    f.body->SetVelocity(Vector3::Zero());
    f.fish->Attack();
    EXPECT_TRUE(f.fish->IsStopped());
    EXPECT_TRUE(f.fish->Jumped());
    // Read from the body and not assumed to be y -1, since the fish has been swimming for 2.1 s.
    // The expected angle is then taken from the real line to the prey: straight overhead would
    // give 90 degrees.
    const Vector3 start = f.body->Position();
    const Vector3 toPrey = prey->GetTransform().Position() - start;
    EXPECT_NEAR(f.body->Rotation().EulerAngles().z, std::atan2(toPrey.y, toPrey.x) * engine::Mathf::Rad2Deg, 1e-2f);
    Frame();
    EXPECT_NEAR(f.body->Velocity().Magnitude(), 3, 0.05f);  // the jump power over a mass of 1
    EXPECT_GT(f.body->Velocity().y, 2.9f);
    f.body->SetVelocity(Vector3::Zero());
    // Puts the fish back where it first jumped from, so the second attack differs from the first
    // only in that a jump was already used.
    f.body->SetPosition(start);
    f.fish->Attack();
    Frame();
    EXPECT_NEAR(f.body->Velocity().Magnitude(), 0, 1e-3f) << "no second jump in the same stay";

    OutOfWater();
    Frame();  // the step after the exit
    EXPECT_FALSE(f.fish->IsChasing()) << "a chase is given up out of water";
    f.fish->SetTarget(&prey->GetTransform());  // free and out of water: refused
    EXPECT_FALSE(f.fish->IsChasing());
    IntoWater();
    // Entering water again clears both the stop and the used jump; without that the attack below
    // could not throw the fish.
    EXPECT_FALSE(f.fish->IsStopped());
    EXPECT_FALSE(f.fish->Jumped());
    Seconds(2.1f);
    f.fish->SetTarget(&prey->GetTransform());
    f.fish->Attack();
    Frame();
    EXPECT_GT(f.body->Velocity().y, 2.5f) << "a new stay allows a new jump";
}

TEST_F(FishStateTest, AFishThatMayNotAttackNeverJumps) {
    IntoWater();
    Seconds(2.1f);
    // The target is set past the cool-down, so the refusal to jump can be put down to the disabled
    // attack. The attack call is ignored as a whole: the fish is not even stopped.
    f.fish->SetTarget(&prey->GetTransform());
    f.fish->EnableAttack(false);
    f.fish->Attack();
    EXPECT_FALSE(f.fish->IsStopped());
    EXPECT_FALSE(f.fish->Jumped());
}

TEST_F(FishStateTest, AChaseGivenUpOutOfWaterBlocksTargetsForThreeSeconds) {
    IntoWater();
    Seconds(2.1f);
    Hook hook = MakeHook("Hook", f.body->Position() + Vector3(0, 0.1f, 0));
    Frame();
    ASSERT_TRUE(hook.attacher->TryAttach(f.place, true));
    // Clears the water directly instead of teleporting, so the fish stays next to the hook that
    // holds it. Being held is what lets it take a target in this state.
    f.fish->SetWater(nullptr);
    f.fish->SetTarget(&prey->GetTransform());
    ASSERT_TRUE(f.fish->IsChasing());
    hook.attacher->DeAttach();
    ASSERT_FALSE(f.fish->IsHeld());
    // The chase is not dropped by the release itself; the fish notices on its next frame that it
    // is free and out of water.
    Frame();
    EXPECT_FALSE(f.fish->IsChasing());
    EXPECT_EQ(f.fish->SpeedMultiplier(), 0.5f);
    ASSERT_TRUE(hook.attacher->TryAttach(f.place, true));  // held again, still out of water
    // Held again, the fish would normally accept a target out of water, so a refusal here can only
    // come from the block. The checks at 2.9 s and 3.1 s lie on either side of its three seconds.
    Seconds(2.9f);
    f.fish->SetTarget(&prey->GetTransform());
    EXPECT_FALSE(f.fish->IsChasing());
    Seconds(0.2f);
    f.fish->SetTarget(&prey->GetTransform());
    EXPECT_TRUE(f.fish->IsChasing());
}

TEST_F(FishStateTest, AHeldFishDoesNotSteerAndTurnsToItsDirectionOfTravel) {
    IntoWater();
    Hook hook = MakeHook("Hook", f.body->Position() + Vector3(0, 0.1f, 0));
    Frame();
    ASSERT_TRUE(hook.attacher->TryAttach(f.place, true));
    EXPECT_FALSE(f.body->UseGravity());
    f.fish->Stop();  // the reference for the facing
    f.fish->Resume();
    // Sixty frames are 0.6 s, enough for the turn to build up. The velocity is set anew each frame
    // so that physics cannot slow the hook down.
    for (int i = 0; i < 60; ++i) {
        hook.body->SetVelocity({-2, 0, 0});  // carried to the left
        Frame();
    }
    EXPECT_TRUE(f.fish->IsHeld());
    EXPECT_LT(f.fish->Direction().x, -0.9f);
    // Facing its travel: its right axis turns toward the left.
    EXPECT_LT(f.fish->GetTransform().Right().x, -0.5f);
    hook.attacher->DeAttach();
    // Gravity is back as soon as the hook lets go, with no frame in between.
    EXPECT_TRUE(f.body->UseGravity());
}

TEST_F(FishStateTest, TheFirstEntryDoesNotBobAndALaterOneAfterTimeOutOfWaterDoes) {
    IntoWater();
    EXPECT_FALSE(f.fish->IsBobbing());
    OutOfWater();
    // The two absences, 0.1 s and 0.5 s, lie on either side of the time out of water that a bob
    // needs.
    Seconds(0.1f);
    IntoWater();
    EXPECT_FALSE(f.fish->IsBobbing()) << "out of water only 0.1 s";
    OutOfWater();
    Seconds(0.5f);
    IntoWater();
    ASSERT_TRUE(f.fish->IsBobbing());
    // The bob rises and falls back, so its peak is collected frame by frame over one second. It is
    // read from the model's local position, which leaves out the swimming of the fish itself.
    float highest = 0;
    for (int i = 0; i < 100; ++i) {
        Frame();
        highest = std::max(highest, f.model->GetTransform().LocalPosition().y);
    }
    EXPECT_GT(highest, 0.1f);
    EXPECT_FALSE(f.fish->IsBobbing());
    EXPECT_NEAR(f.model->GetTransform().LocalPosition().y, 0, 1e-5f);
}

TEST_F(FishStateTest, TheBiteMakesTheFishHeavyOverTwoSecondsAndFedForGood) {
    IntoWater();
    // Gives the body an upward speed, so that the zero checked below shows the bite cancelling it.
    f.body->SetVelocity({1, 2, 0});
    f.fish->CatchPrey();
    EXPECT_TRUE(f.fish->IsPrayCatch());
    EXPECT_TRUE(f.fish->IsStopped());
    EXPECT_TRUE(f.body->UseGravity());
    EXPECT_EQ(f.body->Velocity().y, 0);
    EXPECT_TRUE(f.fish->IsBiting());
    // One second is halfway through the weight gain, so the mass must have left its start and not
    // yet reached 40. At 2.05 s it is exactly 40, and at 3.15 s the shakes have ended too.
    Seconds(1);
    EXPECT_GT(f.body->Mass(), 1.5f);
    EXPECT_LT(f.body->Mass(), 40);
    Seconds(1.05f);
    EXPECT_EQ(f.body->Mass(), 40);
    EXPECT_TRUE(f.fish->IsBiting()) << "the slower shakes of the second phase";
    Seconds(1.1f);
    EXPECT_FALSE(f.fish->IsBiting());
    EXPECT_EQ(f.body->Constraints() & engine::RigidbodyConstraints::FreezePositionZ,
              engine::RigidbodyConstraints::FreezePositionZ);
    // Fed: the next entry patrols again and the fish stays fed.
    OutOfWater();
    IntoWater();
    EXPECT_FALSE(f.fish->IsStopped());
    EXPECT_TRUE(f.fish->IsPrayCatch());
    f.fish->Attack();
    EXPECT_FALSE(f.fish->Jumped());
}

TEST_F(FishStateTest, TheSqueezeShapeFollowsTheBlendAtThreeHundredASecond) {
    auto* skin = f.model->AddComponent<engine::SkinnedMeshRenderer>();
    skin->AddBlendShape({1, 0.3f, 1});
    SetField(*f.fish, "_render", std::vector<engine::Ref<engine::SkinnedMeshRenderer>>{skin});
    f.fish->BlendTo(100);
    Frame(10);  // 10 frames of 0.01 s: 30 more
    EXPECT_NEAR(skin->GetBlendShapeWeight(0), f.fish->Blend(), 1e-4f);
    // The range of 29.5 to 36.5 admits ten steps of 3 as well as eleven, so one extra update does
    // not fail the test.
    EXPECT_NEAR(f.fish->Blend(), 33, 3.5f);
    // Thirty more frames could add 90 and pass 120, so the exact 100 shows that the blend stops at
    // its goal. The 40 frames back to 0 overshoot in the same way.
    Frame(30);
    EXPECT_EQ(f.fish->Blend(), 100);
    f.fish->BlendTo(0);
    Frame(40);
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0);
}

}  // namespace
}  // namespace FishTest
