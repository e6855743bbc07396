/*
 * Checks how bodies respond to gravity, drag, forces, torques, constraints, teleports, sleep and
 * materials, mostly against values worked out from the 0.01 s step. Forces and velocities are set
 * first and take effect in the next Step, after which the test reads the body or its transform.
 * FloatingBody removes gravity and angular drag where they would blur the expected number; tests
 * that need falling or resting add a plain Rigidbody instead. Floors are one unit thick and
 * centred at y = -0.5, which puts their top at 0.
 */
#include <cmath>

#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

using RigidbodyTest = PhysicsScene;

TEST_F(RigidbodyTest, FallsUnderDefaultGravity) {
    auto* body = Ball("ball", {0, 10, 0})->AddComponent<Rigidbody>();
    EXPECT_EQ(PhysicsWorld::Current().Gravity(), Vector3(0, -9.81f, 0));
    Step(100);
    // One second of semi-implicit Euler: v = g·t, y drops by g·t·(t + dt)/2.
    EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
    // This comes to 10 - 4.954 = 5.046. The exact parabola would give 5.095, well outside the
    // tolerance, so the check tells the two apart.
    EXPECT_NEAR(body->GetTransform().Position().y, 10 - 9.81f * 1.01f / 2, 1e-3f);
}

TEST_F(RigidbodyTest, DragDividesVelocityEachStep) {
    for (float drag : {0.0f, 1.0f, 5.0f, 15.0f, 50.0f}) {
        SCOPED_TRACE(drag);
        auto* body = FloatingBody(Ball("ball" + std::to_string(drag), {drag * 10, 0, 0}));
        body->SetDrag(drag);
        body->SetVelocity({10, 0, 0});
        Step(60);
        // Each step divides by 1 + drag * dt. Drag 5 gives 10 / 1.05^60, about 0.54.
        const float expected = 10 / std::pow(1 + drag * 0.01f, 60.0f);
        // At drag 50 the expected speed is almost zero, and a purely relative tolerance would
        // shrink below float noise; the fixed 1e-6 covers that case.
        EXPECT_NEAR(body->Velocity().x, expected, expected * 1e-4f + 1e-6f);
        Destroy(&body->GetGameObject());
        Step();
    }
}

TEST_F(RigidbodyTest, AngularDragSlowsTurning) {
    auto* body = FloatingBody(Ball("ball", {}));
    body->SetAngularDrag(5);
    body->SetAngularVelocity({0, 0, 2});
    Step(60);
    // Same law as linear drag: 2 / 1.05^60 is about 0.107 rad/s.
    EXPECT_NEAR(body->AngularVelocity().z, 2 / std::pow(1.05f, 60.0f), 1e-3f);
}

TEST_F(RigidbodyTest, EachForceModeChangesVelocityByItsLaw) {
    const float mass = 2;
    const Vector3 push(4, 0, 0);
    struct Case {
        ForceMode mode;
        // For a push of 4 on mass 2 the four modes give 0.02, 0.04, 2 and 4: Force uses both time
        // and mass, Acceleration only time, Impulse only mass, VelocityChange neither.
        float expectedDeltaV;
    } cases[] = {
        {ForceMode::Force, 4 * 0.01f / mass},
        {ForceMode::Acceleration, 4 * 0.01f},
        {ForceMode::Impulse, 4 / mass},
        {ForceMode::VelocityChange, 4},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Balls from earlier cases stay in the world and keep moving, so each new one starts ten
        // units further along to avoid contact.
        auto* body = FloatingBody(Ball("ball" + std::to_string(index), {index * 10.0f, 0, 0}), mass);
        ++index;
        body->AddForce(push, c.mode);
        Step();
        EXPECT_NEAR(body->Velocity().x, c.expectedDeltaV, 1e-5f);
        // Forces are cleared after the step they act in.
        Step();
        EXPECT_NEAR(body->Velocity().x, c.expectedDeltaV, 1e-5f);
    }
}

TEST_F(RigidbodyTest, TorqueModesTurnByTheirLaw) {
    auto* body = FloatingBody(Ball("ball", {}), 2);
    body->SetInertiaTensor({1, 1, 0.5f});
    body->AddTorque({0, 0, 1}, ForceMode::Impulse);
    Step();
    // An angular impulse of 1 over an inertia of 0.5 about z gives 2 rad/s. The mass of 2 plays no
    // part once the tensor is set.
    EXPECT_NEAR(body->AngularVelocity().z, 2.0f, 1e-4f);
    body->AddTorque({0, 0, 1}, ForceMode::VelocityChange);
    Step();
    // VelocityChange skips the inertia and adds 1 to the existing 2.
    EXPECT_NEAR(body->AngularVelocity().z, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ForceAtAnOffsetPointAlsoTurns) {
    auto* body = FloatingBody(Ball("ball", {}));
    body->AddForceAtPosition({0, 1, 0}, {1, 0, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(body->Velocity().y, 1, 1e-4f);
    // The offset +x crossed with the impulse +y points along +z, so the spin is positive. The
    // linear speed is still the full 1, as if the push had gone through the centre.
    EXPECT_GT(body->AngularVelocity().z, 0.1f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMoveButTeleportsStillWork) {
    auto* body = Ball("ball", {0, 5, 0})->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->AddForce({3, 3, 0}, ForceMode::VelocityChange);
    body->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
    Step(20);
    const Transform& t = body->GetTransform();
    EXPECT_FLOAT_EQ(t.Position().y, 5);
    EXPECT_EQ(body->Velocity().y, 0);
    // Only x is free: 3 units per second for 20 steps is about 0.6. Freezing y holds back gravity
    // as well as the push.
    EXPECT_GT(t.Position().x, 0.5f);
    EXPECT_EQ(body->AngularVelocity(), Vector3());
    EXPECT_EQ(t.Rotation(), Quaternion::Identity());

    // Constraints limit what the simulation does, not what is written to the transform, and y then
    // stays at its new value.
    body->GetTransform().SetPosition({0, 8, 0});
    Step();
    EXPECT_FLOAT_EQ(body->GetTransform().Position().y, 8);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBody) {
    auto* body = FloatingBody(Ball("ball", {}));
    body->SetVelocity({1, 0, 0});
    Step();
    body->GetTransform().SetPosition({0, 3, 0});
    Step();
    EXPECT_NEAR(body->GetTransform().Position().y, 3, 1e-5f);
    // The teleport puts x back to 0 but keeps the velocity, so one step adds 1 * 0.01.
    EXPECT_NEAR(body->GetTransform().Position().x, 0.01f, 1e-5f);
    // The step takes in the changed transform and also clears its flag; its own write of the new
    // position must not look like another teleport.
    EXPECT_FALSE(body->GetTransform().HasChanged());
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    auto* pusher = Box("pusher", {0, 0, 0})->AddComponent<Rigidbody>();
    pusher->SetIsKinematic(true);
    auto* ball = FloatingBody(Ball("ball", {1.2f, 0, 0}, 0.5f));
    for (int i = 0; i < 20; ++i) {
        pusher->GetTransform().SetPosition({0.05f * (i + 1), 0, 0});
        Step();
    }
    EXPECT_NEAR(pusher->Position().x, 1.0f, 1e-5f);
    // The pusher ends at x = 1 with its face at 1.5. The gap at the start is 0.2, closed after
    // four moves, so a ball that had not been pushed would still be at 1.2.
    EXPECT_GT(ball->GetTransform().Position().x, 1.55f);
}

TEST_F(RigidbodyTest, MovePositionOfAKinematicBodyMovesItAtTheStep) {
    auto* body = Box("box", {})->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->MovePosition({2, 0, 0});
    // MovePosition only records a target; the transform keeps its old position until the step.
    EXPECT_EQ(body->GetTransform().Position(), Vector3());
    Step();
    EXPECT_NEAR(body->GetTransform().Position().x, 2, 1e-5f);
}

TEST_F(RigidbodyTest, ARestingBodyFallsAsleepAndWakesWhenPushed) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* body = Box("box", {0, 0.5f, 0})->AddComponent<Rigidbody>();
    // Four simulated seconds give the box, which starts exactly on the floor, time to be put to
    // sleep.
    Step(400);
    EXPECT_TRUE(body->IsSleeping());
    body->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_FALSE(body->IsSleeping());
    // One step at roughly 5 - 0.1 units per second lifts the box from 0.5 to about 0.549.
    EXPECT_GT(body->GetTransform().Position().y, 0.52f);
}

TEST_F(RigidbodyTest, ResettingTheInertiaTakesBackAnOverrideAndLeavesASleepingBodyAlone) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* body = Box("box", {0, 0.5f, 0})->AddComponent<Rigidbody>();
    // Read before the first step, as the reference for the values that must come back at the end.
    const Vector3 computed = body->InertiaTensor();
    Step(400);
    ASSERT_TRUE(body->IsSleeping());
    // Nothing to take back: the body is not rebuilt, so it does not wake.
    body->ResetInertiaTensor();
    Step();
    EXPECT_TRUE(body->IsSleeping());

    body->SetInertiaTensor({5, 5, 5});
    EXPECT_EQ(body->InertiaTensor(), Vector3(5, 5, 5));
    // This time there is an override to undo, so after the step the tensor is computed from the
    // shape again.
    body->ResetInertiaTensor();
    Step();
    const Vector3 again = body->InertiaTensor();
    EXPECT_NEAR(again.x, computed.x, 1e-5f);
    EXPECT_NEAR(again.z, computed.z, 1e-5f);
}

TEST_F(RigidbodyTest, ABoxComesToRestOnTheFloor) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* body = Box("box", {0, 2, 0})->AddComponent<Rigidbody>();
    // The fall of 1.5 units takes about 0.55 s, which leaves most of the three seconds for
    // settling.
    Step(300);
    EXPECT_NEAR(body->GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, MaxAngularVelocityCapsTheSpin) {
    auto* body = FloatingBody(Ball("ball", {}));
    body->AddTorque({0, 0, 100}, ForceMode::VelocityChange);
    Step();
    // The request is for 100 rad/s and the test sets no limit, so 7 is the default cap.
    EXPECT_NEAR(body->AngularVelocity().Magnitude(), 7, 1e-4f);
}

TEST_F(RigidbodyTest, DestroyingABodyInTheMiddleOfASceneIsSafe) {
    auto* a = Ball("a", {0, 0, 0})->AddComponent<Rigidbody>();
    Ball("b", {0, 3, 0})->AddComponent<Rigidbody>();
    Step(5);
    DestroyImmediate(&a->GetGameObject());
    Step(5);
    // The balls are three units apart, so any pair still counted would be a leftover of the
    // destroyed body.
    EXPECT_EQ(world.System<PhysicsWorld>().PairCount(), 0);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(RigidbodyTest, ACentreOfMassOffTheOriginMakesAPushAtTheOriginTurn) {
    auto* body = FloatingBody(Box("box", {}, {2, 1, 1}));
    body->SetCenterOfMass({0.5f, 0, 0});
    EXPECT_EQ(body->WorldCenterOfMass(), Vector3(0.5f, 0, 0));
    body->AddForceAtPosition({0, 1, 0}, {0, 0, 0}, ForceMode::Impulse);
    Step();
    // Seen from the centre of mass at x = 0.5, the push acts at offset -0.5. Crossed with +y this
    // points along -z, so the spin is negative.
    EXPECT_LT(body->AngularVelocity().z, -0.1f);
    EXPECT_NEAR(body->Position().x, 0, 1e-3f);  // the body's origin stays the transform's
}

TEST_F(RigidbodyTest, BouncinessComesFromTheMaterials) {
    auto bouncy = std::make_shared<PhysicMaterial>();
    bouncy->bounciness = 1;
    // The floor has no material of its own here; taking the maximum makes the combined bounciness
    // 1 whatever the floor contributes.
    bouncy->bounceCombine = PhysicMaterialCombine::Maximum;
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* ball = Ball("ball", {0, 2, 0});
    ball->GetComponent<Collider>()->SetSharedMaterial(bouncy);
    auto* body = ball->AddComponent<Rigidbody>();
    float highestAfterBounce = 0;
    bool bounced = false;
    // Falling 1.5 units and rising again takes about 1.1 s, so 1.5 s includes the top of the first
    // bounce.
    for (int i = 0; i < 150; ++i) {
        Step();
        if (body->Velocity().y > 0.5f) bounced = true;
        // Heights count only after an upward speed has been seen; otherwise the starting height of
        // 2 would pass the check without a bounce.
        if (bounced) highestAfterBounce = std::max(highestAfterBounce, ball->GetTransform().Position().y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(highestAfterBounce, 1.5f);
}

}  // namespace
}  // namespace engine::testing
