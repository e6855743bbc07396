/*
 * Steps small scenes of jointed bodies and checks where the bodies end up, how fast they move and
 * what becomes of the joints. The scenes give an object its Rigidbody before its joint, and a
 * joint that is given no connected body holds to the world. Most tests use the world of the
 * PhysicsScene fixture, and their expected figures count a step as 0.01 seconds. The determinism
 * test instead builds a world of its own for each run, through RunJointedScene, and compares the
 * final poses bit for bit by way of HashPoses.
 */
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

using JointsTest = PhysicsScene;

TEST_F(JointsTest, APendulumOnAHingeKeepsItsLength) {
    GameObject* bob = Ball("bob", {2, 0, 0}, 0.2f);
    bob->AddComponent<Rigidbody>();
    auto* hinge = bob->AddComponent<HingeJoint>();
    // Puts the pivot on the world's origin, so the bob's distance from the origin is the
    // pendulum's length, 2.
    hinge->SetAnchor({-2, 0, 0});
    hinge->SetAxis({0, 0, 1});
    float lowest = 0;
    for (int i = 0; i < 200; ++i) {
        Step();
        const Vector3 p = bob->GetTransform().Position();
        EXPECT_NEAR(p.Magnitude(), 2, 0.02f);
        EXPECT_NEAR(p.z, 0, 1e-3f);
        // The deepest point is tracked because the bob swings on past it: two seconds are more
        // than the quarter swing from level to the bottom takes.
        lowest = std::min(lowest, p.y);
    }
    EXPECT_LT(lowest, -1.9f);
    // Never set here: the joint worked it out from where its own anchor lay, the world's origin.
    EXPECT_NEAR(hinge->ConnectedAnchor().x, 0, 1e-4f);
    EXPECT_NE(hinge->Angle(), 0);
}

TEST_F(JointsTest, AHingeMotorTurnsAtItsTargetSpeed) {
    GameObject* wheel = Ball("wheel", {}, 0.5f);
    auto* body = FloatingBody(wheel);
    auto* hinge = wheel->AddComponent<HingeJoint>();
    hinge->SetAxis({0, 0, 1});
    hinge->SetUseMotor(true);
    hinge->SetMotor({90, 100, false});
    Step(100);
    // The motor's target is in degrees per second and the body's velocity in radians, so 90 is
    // awaited as about 1.57. The sign is left open.
    EXPECT_NEAR(std::fabs(body->AngularVelocity().z), 90 * Mathf::Deg2Rad, 0.02f);
    EXPECT_NEAR(wheel->GetTransform().Position().Magnitude(), 0, 1e-3f);
}

TEST_F(JointsTest, HingeLimitsStopTheSwing) {
    GameObject* bob = Ball("bob", {1, 0, 0}, 0.1f);
    bob->AddComponent<Rigidbody>();
    auto* hinge = bob->AddComponent<HingeJoint>();
    hinge->SetAnchor({-1, 0, 0});
    hinge->SetAxis({0, 0, 1});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30, 30, 0});
    Step(200);
    const Vector3 p = bob->GetTransform().Position();
    // Negating y makes the angle below level positive: a bob resting at (0.87, -0.5) gives 30.
    // Without the limit it would swing on past 90.
    EXPECT_NEAR(std::atan2(-p.y, p.x) * Mathf::Rad2Deg, 30, 3);
}

TEST_F(JointsTest, ASpringPullsOnlyBeyondItsRange) {
    GameObject* anchor = Ball("anchor", {0, 0, 0}, 0.1f);
    anchor->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* weight = Ball("weight", {1.5f, 0, 0}, 0.1f);
    auto* body = FloatingBody(weight);
    auto* spring = weight->AddComponent<SpringJoint>();
    spring->SetConnectedBody(anchor->GetComponent<Rigidbody>());
    // Set by hand, so the spring's length is counted from the centre of the anchor ball: 1.5 at
    // the start, between the two distances.
    spring->SetAutoConfigureConnectedAnchor(false);
    spring->SetConnectedAnchor({});
    spring->SetSpring(50);
    spring->SetDamper(0);
    spring->SetMinDistance(1);
    spring->SetMaxDistance(2);
    Step(20);
    // Compared exactly, so even a tiny pull within the range fails the test.
    EXPECT_EQ(body->Velocity(), Vector3());  // inside the range: no force at all
    weight->GetTransform().SetPosition({3, 0, 0});
    Step();
    EXPECT_LT(body->Velocity().x, -0.3f);  // beyond max: pulled back
    // At 3 the spring is 3 - 2 = 1 too long, so one step gives about -50 * 0.975 * 0.01 = -0.49.
    EXPECT_NEAR(body->Velocity().x, -50 * (1 - 0.025f) * 0.01f, 0.02f);
    // The pull's speed is cleared so that the next check sees only the push. At 0.5 the spring is
    // 0.5 too short, worth about 0.25 in one step.
    body->SetVelocity({});
    weight->GetTransform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_GT(body->Velocity().x, 0.1f);  // inside min: pushed out
}

TEST_F(JointsTest, ACharacterJointPinsAndTurnsAboutZ) {
    GameObject* place = Box("place", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    place->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* hook = Box("hook", {0, -1, 0}, {0.2f, 1, 0.2f});
    hook->AddComponent<Rigidbody>();
    // The joint sits on the kinematic place, so its connected anchor is a point of the hook: the
    // top end, which starts at y = -0.5, half a unit below the place.
    auto* joint = place->AddComponent<CharacterJoint>();
    SoftJointLimit free{180, 0, 0};
    joint->SetSwing2Limit(free);
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedAnchor({0, 0.5f, 0});
    joint->SetConnectedBody(hook->GetComponent<Rigidbody>());
    Step(50);  // the pin pulls the hook up onto the place
    auto* hookBody = hook->GetComponent<Rigidbody>();
    const Vector3 pin = hook->GetTransform().TransformPoint({0, 0.5f, 0});
    EXPECT_NEAR(pin.Magnitude(), 0, 0.02f);
    // A sideways kick swings it about z round the pin, beyond any swing limit but the free one.
    hookBody->AddForceAtPosition({4, 0, 0}, hook->GetTransform().TransformPoint({0, -0.5f, 0}),
                                 ForceMode::VelocityChange);
    float maxAngle = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        // This is the pinned top end again, not the free one, so it has to stay near the origin
        // all through the swing.
        const Vector3 tip = hook->GetTransform().TransformPoint({0, 0.5f, 0});
        EXPECT_LT(tip.Magnitude(), 0.05f);
        // Euler angles may come back as 350 where -10 is meant; DeltaAngle folds them to the
        // signed turn before the size is taken.
        maxAngle = std::max(maxAngle, std::fabs(Mathf::DeltaAngle(0, hook->GetTransform().EulerAngles().z)));
        // Only the turn about z was freed, so the hook must not tip about x.
        EXPECT_NEAR(Mathf::DeltaAngle(0, hook->GetTransform().EulerAngles().x), 0, 2);
    }
    EXPECT_GT(maxAngle, 45);
}

// Level bodies keep to the x-y plane (z position and x/y turns frozen): the joint is then a pin
// about z at the anchor.
TEST_F(JointsTest, ACharacterJointOnALevelBodyIsAPinTurningAboutZ) {
    GameObject* place = Box("place", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    auto* placeBody = place->AddComponent<Rigidbody>();
    // Held by constraints on a dynamic body here, where the test above uses a kinematic one.
    placeBody->SetConstraints(RigidbodyConstraints::FreezeAll);
    // The hook's top starts at (0.3, -0.5), about 0.58 from the place, and the sideways part of
    // that gap is what sets it swinging without a kick.
    GameObject* hook = Box("hook", {0.3f, -1, 0}, {0.2f, 1, 0.2f});
    auto* hookBody = hook->AddComponent<Rigidbody>();
    hookBody->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                             RigidbodyConstraints::FreezeRotationY);
    auto* joint = place->AddComponent<CharacterJoint>();
    joint->SetSwing2Limit({180, 0, 0});
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedAnchor({0, 0.5f, 0});
    joint->SetConnectedBody(hookBody);
    // Lets the joint close the starting gap first; the loop below then demands that the pin holds
    // at every step.
    Step(100);
    float turned = 0;
    for (int i = 0; i < 200; ++i) {
        Step();
        const Vector3 pin = hook->GetTransform().TransformPoint({0, 0.5f, 0});
        EXPECT_LT(pin.Magnitude(), 0.03f) << "step " << i;
        EXPECT_NEAR(hook->GetTransform().Position().z, 0, 1e-4f);
        const Vector3 up = hook->GetTransform().Up();
        // The hook's long axis must stay in the x-y plane, which a check of its position alone
        // would not show.
        EXPECT_NEAR(up.z, 0, 1e-3f);
        turned = std::max(turned, std::fabs(Mathf::DeltaAngle(0, hook->GetTransform().EulerAngles().z)));
    }
    // Started off to the side, it swings under the pin through a wide arc.
    EXPECT_GT(turned, 10);
    EXPECT_EQ(place->GetTransform().Position(), Vector3());
}

TEST_F(JointsTest, AFixedJointCarriesTheOtherBody) {
    GameObject* a = Box("a", {0, 0, 0});
    auto* body = FloatingBody(a);
    GameObject* b = Box("b", {1.5f, 0, 0});
    FloatingBody(b);
    a->AddComponent<FixedJoint>()->SetConnectedBody(b->GetComponent<Rigidbody>());
    // Only one of the pair is set moving. Shared between equal masses the speed is 0.5, so the
    // centre rises 0.25 in 50 steps, and as the push is off that centre, the pair also turns.
    body->SetVelocity({0, 1, 0});
    Step(50);
    // The pair moves as one: it keeps its shape while its centre rises and it turns.
    const Vector3 pa = a->GetTransform().Position(), pb = b->GetTransform().Position();
    EXPECT_NEAR(Vector3::Distance(pa, pb), 1.5f, 0.01f);
    EXPECT_NEAR((pa.y + pb.y) / 2, 0.25f, 0.01f);
    EXPECT_LT(Quaternion::Angle(a->GetTransform().Rotation(), b->GetTransform().Rotation()), 0.5f);
    EXPECT_GT(Quaternion::Angle(Quaternion::Identity(), a->GetTransform().Rotation()), 5);
}

TEST_F(JointsTest, AConfigurableJointLocksAndFreesAxes) {
    GameObject* slider = Box("slider", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    slider->AddComponent<Rigidbody>();
    auto* joint = slider->AddComponent<ConfigurableJoint>();
    joint->SetXMotion(ConfigurableJointMotion::Free);
    joint->SetYMotion(ConfigurableJointMotion::Limited);
    joint->SetLinearLimit({0.5f, 0, 0});
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularXMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularYMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularZMotion(ConfigurableJointMotion::Locked);
    // Speed along z as well as x, so that the locked axis has something to resist. Gravity takes
    // care of y, where the limit of 0.5 stops the fall.
    slider->GetComponent<Rigidbody>()->SetVelocity({1, 0, 1});
    Step(100);
    const Vector3 p = slider->GetTransform().Position();
    EXPECT_GT(p.x, 0.5f);            // free
    EXPECT_NEAR(p.y, -0.5f, 0.03f);  // fell to its limit
    EXPECT_NEAR(p.z, 0, 0.01f);      // locked
}

TEST_F(JointsTest, JointsAreAddedReconnectedAndDestroyedAtRunTime) {
    GameObject* a = Ball("a", {0, 0, 0}, 0.2f);
    a->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* c = Ball("c", {3, 0, 0}, 0.2f);
    c->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* bob = Ball("bob", {0, -1, 0}, 0.2f);
    bob->AddComponent<Rigidbody>();
    auto* joint = bob->AddComponent<FixedJoint>();
    joint->SetConnectedBody(a->GetComponent<Rigidbody>());
    Step(20);
    EXPECT_NEAR(bob->GetTransform().Position().y, -1, 0.01f);
    // The new body is 3 units off to the side. The joint must take the pose at this moment as the
    // one to keep; holding on to the old offset would drag the bob towards c.
    joint->SetConnectedBody(c->GetComponent<Rigidbody>());
    Step(20);
    EXPECT_NEAR(bob->GetTransform().Position().y, -1, 0.05f);  // held where it was, now by c
    DestroyImmediate(joint);
    Step(20);
    // Twenty steps of free fall come to about 0.2, so passing -1.1 shows that nothing holds the
    // bob any longer.
    EXPECT_LT(bob->GetTransform().Position().y, -1.1f);
}

// Losing the connected body is not the same as never having had one: the joint must not fall back
// to holding the bob to the world.
TEST_F(JointsTest, AConnectedBodyDestroyedLeavesTheJointHoldingNothing) {
    GameObject* a = Ball("a", {0, 0, 0}, 0.2f);
    a->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* bob = Ball("bob", {0, -1, 0}, 0.2f);
    bob->AddComponent<Rigidbody>();
    bob->AddComponent<FixedJoint>()->SetConnectedBody(a->GetComponent<Rigidbody>());
    Step(5);
    DestroyImmediate(a);
    Step(20);
    EXPECT_LT(bob->GetTransform().Position().y, -1.1f);
}

TEST_F(JointsTest, AJointBreaksBeyondItsBreakForceAndTellsItsObject) {
    // Keeps the value the joint reports when it breaks; it stays 0 if the call never comes.
    struct BreakLog : Behaviour, IJointBreakHandler {
        float force = 0;
        void OnJointBreak(float breakForce) override { force = breakForce; }
    };
    GameObject* bob = Ball("bob", {0, -1, 0}, 0.2f);
    bob->AddComponent<Rigidbody>()->SetMass(10);
    auto* log = bob->AddComponent<BreakLog>();
    auto* joint = bob->AddComponent<FixedJoint>();
    joint->SetBreakForce(50);  // less than the weight it holds
    Step(3);
    // The handler is given the break force that was set, 50, not the load of about 98 that a mass
    // of 10 puts on the joint.
    EXPECT_EQ(log->force, 50);
    // A broken joint removes itself from its object, so the joint pointer must not be used from
    // here on.
    EXPECT_EQ(bob->GetComponent<FixedJoint>(), nullptr);
    Step(20);
    EXPECT_LT(bob->GetTransform().Position().y, -1.1f);
}

/// A hash of every body's pose, bit for bit.
std::uint64_t HashPoses(const std::vector<Rigidbody*>& bodies) {
    std::uint64_t hash = 1469598103934665603ull;
    // Takes the raw bits, so a change in the last digit, or 0 turning into -0, gives another hash.
    // Multiplying after each xor makes the order of the values count, and the unsigned product
    // simply wraps on overflow.
    auto mix = [&hash](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    // The order of the list is part of the result: the same bodies listed differently hash
    // differently.
    for (Rigidbody* body : bodies) {
        const Vector3 p = body->GetTransform().Position();
        const Quaternion q = body->GetTransform().Rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(f);
    }
    return hash;
}

// Builds the whole scene, a hinged chain and a shower of boxes over a floor, runs it for 500
// frames and returns the hash of its final poses.
std::uint64_t RunJointedScene() {
    // A fresh world for every call, so nothing is carried over from one run to the next.
    World world;
    world.Time().FixedDeltaTime = 0.01f;
    std::vector<Rigidbody*> bodies;
    GameObject* floor = GameObject::Create("floor");
    floor->GetTransform().SetPosition({0, -6, 0});
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 4});
    // Null for the first link, whose hinge therefore holds to the world and carries the whole
    // chain.
    Rigidbody* previous = nullptr;
    for (int i = 0; i < 8; ++i) {
        GameObject* link = GameObject::Create("link");
        link->GetTransform().SetPosition({0.5f * i, 0, 0});
        link->AddComponent<BoxCollider>()->SetSize({0.45f, 0.1f, 0.1f});
        auto* body = link->AddComponent<Rigidbody>();
        auto* hinge = link->AddComponent<HingeJoint>();
        hinge->SetAxis({0, 0, 1});
        // Link i sits at 0.5 * i, so this anchor falls halfway to the link before it; for link 1
        // that is x = 0.25. Links 0.45 long leave a gap of 0.05 between neighbours.
        hinge->SetAnchor({-0.25f, 0, 0});
        hinge->SetConnectedBody(previous);
        previous = body;
        bodies.push_back(body);
    }
    for (int i = 0; i < 6; ++i) {
        GameObject* box = GameObject::Create("box");
        box->GetTransform().SetPosition({-2.0f + i * 0.7f, 2 + i * 0.3f, 0});
        // Each box is tilted 10 degrees more than the last, from 0 to 50, so that they land on
        // edges and corners as well as flat.
        box->GetTransform().SetEulerAngles({0, 0, 10.0f * i});
        box->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        bodies.push_back(box->AddComponent<Rigidbody>());
    }
    // The frame time equals the fixed step set above, so frames and steps keep pace.
    for (int i = 0; i < 500; ++i) world.RunFrame(0.01f);
    return HashPoses(bodies);
}

TEST(PhysicsDeterminismTest, AJointedSceneStepsToTheSameStateEveryRun) {
    // The golden value changes only when the simulation's behaviour changes (or the Bullet
    // package or the compiler does); then check the scene by eye and take the new value.
    constexpr std::uint64_t golden = 3131212877779004149ull;
    const std::uint64_t first = RunJointedScene();
    EXPECT_EQ(first, golden) << "new hash " << first;
    // Checked against the first run and not the golden value, so it still tells whether the
    // simulation repeats itself when the golden value is out of date.
    EXPECT_EQ(RunJointedScene(), first);
}

}  // namespace
}  // namespace engine::testing
