/*
 * Checks components that aim, turn, lock or hold an object by letting them run for a number of
 * frames and reading the angle, position or velocity that results. Aiming is tested both by
 * calling the clamp directly and by moving the pointer or target until the turn has settled. The
 * body locks are set through fields or through operations found by name, then pushed against with
 * a velocity. Angles are read in [0, 360), so checks around zero go through DeltaAngle.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "game/mechanisms/BodyRotators.h"
#include "game/mechanisms/LookAtMouse.h"
#include "game/mechanisms/LookAtTarget.h"
#include "game/mechanisms/RigidBodyHolds.h"
#include "game/mechanisms/RigidBodyLock.h"
#include "tests/game/mechanisms/input/InputScene.h"
#include "tests/support/CaseName.h"

namespace InputTest {
namespace {

using engine::Vector3;

class RotatorsTest : public InputScene {
protected:
    // Wraps the angle, so a turn of -10 reads as 350. Near zero a plain comparison could see 359.9
    // instead of -0.1.
    static float ZOf(const engine::Transform& t) { return engine::Mathf::Repeat(t.EulerAngles().z, 360); }
};

// Aims come in (-180, 180], limits sit around the start angle in [0, 360): an object authored
// beyond 180 degrees that aims straight along its own start direction is clamped to its lower
// limit. Levels author their start angles in [0, 180] for that reason.
TEST_F(RotatorsTest, TheLookAtClampOverStartAnglesAcrossTheCircle) {
    for (int start = 0; start < 360; start += 10) {
        engine::GameObject* object = engine::GameObject::Create("look");
        object->GetTransform().SetEulerAngles({0, 0, static_cast<float>(start)});
        auto* look = AddConfigured<LookAtMouse>(object, [](LookAtMouse& l) {
            SetField(l, "_maxAngleOffset", 30.0f);
            SetField(l, "_useLimits", true);
        });
        Frame();
        // The limits are not wrapped: a start of 0 gives -30 to 30, and a start of 350 gives 320
        // to 380.
        EXPECT_NEAR(look->MinZAngle(), start - 30.0f, 1e-3f);
        EXPECT_NEAR(look->MaxZAngle(), start + 30.0f, 1e-3f);
        float along = start <= 180 ? static_cast<float>(start) : start - 360.0f;
        // The clamp changes its argument in place. For a start of 200 the aim is -160, which lies
        // below the lower limit of 170 and so becomes 170.
        look->LimitRotationAngle(along);
        EXPECT_NEAR(along, start <= 180 ? start : start - 30.0f, 1e-3f) << start;
        // Aims 45 degrees past the start, 15 beyond the upper limit. From 130 that is 175, clamped
        // to 160; from 140 it is 185, which wraps to -175 and is clamped to the lower limit of 110
        // instead.
        float beyond = start + 45.0f > 180 ? start + 45.0f - 360 : start + 45.0f;
        look->LimitRotationAngle(beyond);
        const float expected = start + 45 > 180 ? start - 30.0f : start + 30.0f;
        EXPECT_NEAR(beyond, expected, 1e-3f) << start;
        engine::Destroy(object);
    }
}

TEST_F(RotatorsTest, ALimitedLookAtMouseNeverTurnsBeyondItsOffset) {
    engine::GameObject* object = engine::GameObject::Create("look");
    object->GetTransform().SetEulerAngles({0, 0, 90});
    AddConfigured<LookAtMouse>(object, [](LookAtMouse& l) {
        SetField(l, "_maxAngleOffset", 20.0f);
        SetField(l, "_useLimits", true);
        SetField(l, "_isEnable", true);
        SetField(l, "_rotationSpeed", 10.0f);
    });
    MoveTo({4, 0.5f, 0});  // about 7 degrees: far right of the start
    Frame(300);
    // The limits are 90 - 20 = 70 and 90 + 20 = 110, so an aim of 7 degrees stops at 70. The
    // second aim, straight up, lies inside them and is reached.
    EXPECT_NEAR(ZOf(object->GetTransform()), 70, 0.5f);
    MoveTo({0, 4, 0});
    Frame(300);
    EXPECT_NEAR(ZOf(object->GetTransform()), 90, 0.5f);
}

TEST_F(RotatorsTest, LookAtTargetTreatsAPointAtTheOriginAsNoAim) {
    engine::GameObject* object = engine::GameObject::Create("look");
    object->GetTransform().SetPosition({2, 0, 0});
    auto* look = object->AddComponent<LookAtTarget>();
    look->IsEnable = true;
    look->RotateToStart = true;
    Frame();
    // Straight above the object, so the aim is 90 degrees.
    look->SetPosition({2, 5, 0});
    Frame(300);
    EXPECT_NEAR(ZOf(object->GetTransform()), 90, 0.5f);
    // Seen from x = 2, the origin lies at 180 degrees. Ending at 0 instead shows that the point
    // was taken as no target and the object went back to its start angle.
    look->SetPosition({0, 0, 0});
    Frame(300);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(ZOf(object->GetTransform()), 0), 0, 0.5f);
}

// What a scene binding can carry (a flag, a number, an object) reaches these by name.
TEST_F(RotatorsTest, ScenesBindTheLookAtAimAndTheLocks) {
    engine::GameObject* aim = engine::GameObject::Create("aim");
    aim->GetTransform().SetPosition({2, 5, 0});
    engine::GameObject* object = engine::GameObject::Create("look");
    object->GetTransform().SetPosition({2, 0, 0});
    auto* look = object->AddComponent<LookAtTarget>();
    auto call = [](engine::Component& c, const char* name, engine::OperationArgument argument) {
        const engine::Operation* operation = engine::Operations::Find(c, name);
        // A failed ASSERT leaves just this lambda, not the test, so the lines after the call still
        // run.
        ASSERT_NE(operation, nullptr) << name;
        (*operation)(c, argument);
    };
    Frame();
    call(*look, "Enable", true);
    // The target travels as a plain object reference; the next check confirms that it arrives as
    // the transform itself.
    call(*look, "SetTarget", engine::Ref<engine::Object>(&aim->GetTransform()));
    EXPECT_EQ(look->Target.Get(), &aim->GetTransform());
    Frame(300);
    EXPECT_NEAR(ZOf(object->GetTransform()), 90, 0.5f);

    engine::GameObject* held = engine::GameObject::Create("body");
    held->GetTransform().SetPosition({1, 2, 0});
    engine::Rigidbody* body = LevelBody(held);
    held->AddComponent<engine::SphereCollider>();
    auto* lock = AddConfigured<RigidBodyLock>(held, [&](RigidBodyLock& l) { SetField(l, "_rigid", body); });
    // Lock modes go through the binding as numbers, hence the casts. LockX keeps the body on a
    // line along x, which means it is y that is held.
    call(*lock, "SetLockMovement", static_cast<int>(RigidBodyLock::LockMovement::LockX));
    call(*lock, "SetLockRotation", static_cast<int>(RigidBodyLock::LockRotation::LockZ));
    Frame();
    body->SetVelocity({3, 3, 0});
    body->SetAngularVelocity({0, 0, 5});
    // At 3 units a second, 30 frames cover about 0.9, taking x from 1 to about 1.9, while y must
    // stay near 2.
    Frame(30);
    EXPECT_NEAR(held->GetTransform().Position().y, 2, 0.04f) << "on its start height";
    EXPECT_GT(held->GetTransform().Position().x, 1.5f) << "free along x";
    EXPECT_NEAR(engine::Mathf::DeltaAngle(ZOf(held->GetTransform()), 0), 0, 4) << "flat about z";
}

TEST_F(RotatorsTest, RotatorPhysBrakesAFastBodyToItsSpeedInOneStep) {
    engine::GameObject* object = engine::GameObject::Create("wheel");
    engine::Rigidbody* body = LevelBody(object);
    object->AddComponent<engine::SphereCollider>();
    auto* rotator = object->AddComponent<RotatorPhys>();
    rotator->Rigid.Reset(body);
    rotator->Speed = 2;
    // The length of 100 must not end up as the speed: the body goes from 6 down to the 2 set above
    // within one frame.
    rotator->Direction = {0, 0, 100};
    body->SetAngularVelocity({0, 0, 6});
    Frame();
    EXPECT_NEAR(body->AngularVelocity().z, 2, 0.05f);
}

struct LockCase : engine::NamedCase {
    RigidBodyLock::LockMovement lock;
    bool useStart;
    // A NaN component marks an axis along which the body may move freely, and its check is
    // skipped. It has to be tested with isnan, since NaN compares unequal even to itself and a
    // NEAR check against it would fail.
    Vector3 expected;
};

class RigidBodyLockTest : public RotatorsTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(RigidBodyLockTest, KeepsTheBodyOnItsLine) {
    const LockCase& c = GetParam();
    engine::GameObject* object = engine::GameObject::Create("body");
    // Off the origin on both axes, so that a lock to the start position and a lock to the origin
    // give different results.
    object->GetTransform().SetPosition({1, 2, 0});
    engine::Rigidbody* body = LevelBody(object);
    object->AddComponent<engine::SphereCollider>();
    AddConfigured<RigidBodyLock>(object, [&](RigidBodyLock& l) {
        SetField(l, "_rigid", body);
        SetField(l, "_moveLock", c.lock);
        SetField(l, "_useStartPosition", c.useStart);
    });
    Frame();
    body->SetVelocity({3, 3, 0});
    Frame(30);
    const Vector3 p = object->GetTransform().Position();
    // The last step moves the body once more before the next step puts it back.
    if (!std::isnan(c.expected.x)) {
        EXPECT_NEAR(p.x, c.expected.x, 0.04f);
    }
    if (!std::isnan(c.expected.y)) {
        EXPECT_NEAR(p.y, c.expected.y, 0.04f);
    }
}

constexpr float Any = std::numeric_limits<float>::quiet_NaN();

// With a start position, the held axis keeps its value from {1, 2}: y = 2 for LockX, x = 1 for
// LockY. Without one, the lock holds zero, so LockXY draws the body from {1, 2} to the origin.
INSTANTIATE_TEST_SUITE_P(
    Locks, RigidBodyLockTest,
    ::testing::Values(
        LockCase{{"LockXKeepsTheStartHeight"}, RigidBodyLock::LockMovement::LockX, true, {Any, 2, 0}},
        LockCase{{"LockYKeepsTheStartX"}, RigidBodyLock::LockMovement::LockY, true, {1, Any, 0}},
        LockCase{{"LockXYWithoutStartPinsToTheOrigin"}, RigidBodyLock::LockMovement::LockXY, false, {0, 0, 0}}),
    engine::CaseName());

TEST_F(RotatorsTest, RigidBodyStartFreezeHoldsItsBodyForItsTimeThenLetsGo) {
    engine::GameObject* object = engine::GameObject::Create("held");
    engine::Rigidbody* body = LevelBody(object);
    // Falling is the sign of release, so the body needs gravity. In 0.95 s of free fall it would
    // drop more than 4 units, far beyond the tolerance of the first check.
    body->SetUseGravity(true);
    object->AddComponent<engine::SphereCollider>();
    AddConfigured<RigidBodyStartFreeze>(object, [&](RigidBodyStartFreeze& f) { SetField(f, "_rigid", body); });
    Frame(95);
    EXPECT_NEAR(object->GetTransform().Position().y, 0, 0.002f);
    Frame(20);
    // The component removes itself once its time is up, somewhere between frame 95 and frame 115.
    // The 20 frames after that give the body time to fall visibly.
    EXPECT_EQ(object->GetComponent<RigidBodyStartFreeze>(), nullptr);
    Frame(20);
    EXPECT_LT(object->GetTransform().Position().y, -0.01f);
}

TEST_F(RotatorsTest, RigidBodyPreventSleepingWithoutABodyLogsAndLeavesSleepAlone) {
    // Set up before the component exists, so that an error logged as it starts is caught.
    engine::LogCapture capture;
    engine::GameObject* object = engine::GameObject::Create("sleepy");
    object->AddComponent<RigidBodyPreventSleeping>();
    Frame();
    // The message begins with the object's name, joined to the component's without a space. A
    // count of exactly one also rules out an error repeated within the frame.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "sleepyRigidBodyPreventSleeping is NULL"), 1);
}

}  // namespace
}  // namespace InputTest
