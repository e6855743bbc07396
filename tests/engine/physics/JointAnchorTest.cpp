// Bodies hung on a pin by a joint whose anchor lies off the body's origin: the anchor must stay
// on the pin whatever the body's origin, centre of mass, scale or turn, and whatever holds the pin.

#include <cmath>
#include <string>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

// Leaves a body x and y travel and a turn about z, the axis the hinges here use, so a swing cannot
// drift out of the plane.
constexpr auto kLevelPlane = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                             RigidbodyConstraints::FreezeRotationY;

// World stands for no body at all: Pin then returns null and the joint holds to the world itself.
enum class Holder { World, Kinematic, Frozen };
// Where the board's own origin lies. The plank's place in the world is the same in all four, so
// the swing expected is the same too.
enum class Origin { Middle, AtPinWithCentre, Scaled, Turned };

// One case of the suite: name becomes part of the test's name, mass is the board's, and
// givenConnectedAnchor tells whether the test sets the far anchor itself or leaves it to the
// joint.
struct Hung {
    std::string name;
    Holder holder;
    Origin origin;
    bool givenConnectedAnchor;
    float mass;
};

// googletest picks this overload up by argument-dependent lookup, so a failed case is reported by
// name and not as raw bytes.
void PrintTo(const Hung& hung, std::ostream* out) { *out << hung.name; }

class HungBoardTest : public PhysicsScene, public ::testing::WithParamInterface<Hung> {
protected:
    // The ends are uneven so that the board is out of balance: its middle lies (-0.5 + 3) / 2 =
    // 1.25 to the right of the pin, and gravity swings it down.
    static constexpr float Left = -0.5f, Right = 3.0f;  // the board's ends, from the pin
    const Vector3 pinAt{1, 2, 0};

    // Returns the body to connect, or null for the world. The ball is made in either case and
    // destroyed again at once when no body is wanted.
    Rigidbody* Pin(Holder holder) {
        GameObject* pin = Ball("pin", pinAt, 0.2f);  // overlaps the board: the pair must not collide
        if (holder == Holder::World) {
            DestroyImmediate(pin);
            return nullptr;
        }
        auto* body = pin->AddComponent<Rigidbody>();
        if (holder == Holder::Kinematic) body->SetIsKinematic(true);
        else {
            // As the game's pins are: a light dynamic body frozen on every axis.
            body->SetUseGravity(false);
            // The body stays dynamic here, so it is the constraints alone that keep the board's
            // weight from dragging it along.
            body->SetConstraints(RigidbodyConstraints::FreezeAll);
        }
        return body;
    }

    /// A plank from Left to Right beside the pin, level, its body's origin placed as asked.
    GameObject* Board(Origin origin, float mass) {
        // With the pin at x = 1 this is (2.25, 2, 0), the spot both the plank and the centre of
        // mass are set to, wherever the origin goes.
        const Vector3 middle = pinAt + Vector3((Left + Right) / 2, 0, 0);
        GameObject* board = GameObject::Create("board");
        Transform& t = board->GetTransform();
        t.SetPosition(origin == Origin::AtPinWithCentre ? pinAt : middle);
        if (origin == Origin::Scaled) t.SetLocalScale({2, 0.5f, 1});
        if (origin == Origin::Turned) t.SetRotation(Quaternion::Euler({0, 0, 30}));
        auto* body = board->AddComponent<Rigidbody>();
        body->SetMass(mass);
        body->SetConstraints(kLevelPlane);
        body->SetAngularDrag(2);
        // The centre is given in the body's own space, so position, scale and turn must be set
        // before this line. With the origin at the pin it comes out as (1.25, 0, 0), in the other
        // forms as zero.
        body->SetCenterOfMass(t.InverseTransformPoint(middle));
        GameObject* plank = GameObject::Create("plank");
        // The false keeps the plank's local values rather than its world pose; the next two lines
        // then set the pose in world terms, which leaves the plank level even under a board turned
        // by 30 degrees.
        plank->GetTransform().SetParent(&t, false);
        plank->GetTransform().SetPosition(middle);
        plank->GetTransform().SetRotation(Quaternion::Identity());
        // Dividing by the inherited scale keeps the plank's world size fixed. For the scaled board
        // the length is 3.5 / 2 = 1.75 and the height 0.3 / 0.5 = 0.6, which scale back to 3.5 and
        // 0.3.
        const Vector3 scale = plank->GetTransform().LossyScale();
        plank->AddComponent<BoxCollider>()->SetSize({(Right - Left) / scale.x, 0.3f / scale.y, 0.6f / scale.z});
        return board;
    }
};

TEST_P(HungBoardTest, HangsUnderThePinWithItsAnchorOnIt) {
    const Hung& hung = GetParam();
    Rigidbody* pin = Pin(hung.holder);
    GameObject* board = Board(hung.origin, hung.mass);
    auto* hinge = board->AddComponent<HingeJoint>();
    hinge->SetAxis({0, 0, 1});
    // The pin's place in the board's space: (-1.25, 0, 0) with the origin in the middle, zero with
    // it at the pin, (-0.625, 0, 0) when scaled and about (-1.08, 0.63, 0) when turned.
    hinge->SetAnchor(board->GetTransform().InverseTransformPoint(pinAt));
    hinge->SetConnectedBody(pin);
    if (hung.givenConnectedAnchor) {
        // The connected anchor is in the space of the connected body, so the pin's own centre is
        // zero; without a body it is a world point, hence pinAt.
        hinge->SetAutoConfigureConnectedAnchor(false);
        hinge->SetConnectedAnchor(pin ? Vector3() : pinAt);
    }
    // The worst gap over the whole swing is kept as well as the last one, since an anchor that
    // slips in mid-swing and creeps back would pass a check made only at the end.
    float worst = 0;
    for (int i = 0; i < 400; ++i) {
        Step();
        worst = std::max(worst, Vector3::Distance(board->GetTransform().TransformPoint(hinge->Anchor()), pinAt));
    }
    const Vector3 anchor = board->GetTransform().TransformPoint(hinge->Anchor());
    const Vector3 centre = board->GetComponent<Rigidbody>()->WorldCenterOfMass();
    EXPECT_LT(Vector3::Distance(anchor, pinAt), 0.003f);
    EXPECT_LT(worst, 0.01f) << "the anchor left the pin while the board swung down";
    // Swung down, its centre of mass still as far from the pin as it was hung.
    EXPECT_NEAR(Vector3::Distance(centre, pinAt), (Left + Right) / 2, 0.005f);
    // Of the 1.25 between pin and centre at least 1.1 must point down, which puts the board within
    // about 28 degrees of hanging straight. The angular drag set in Board helps it settle in the
    // 400 steps.
    EXPECT_LT(centre.y, pinAt.y - 1.1f);
    if (pin) {
        // Compared exactly: the pin may not give way even slightly under the board. On the world
        // there is no pin left to look at.
        EXPECT_EQ(pin->GetTransform().Position(), pinAt);
    }
}

// The last argument names each case after its Hung::name, so the names must be unique and made of
// letters, digits or underscores, as googletest demands.
INSTANTIATE_TEST_SUITE_P(
    Forms, HungBoardTest,
    ::testing::Values(Hung{"OriginMidBoardOnTheWorld", Holder::World, Origin::Middle, false, 20},
                      Hung{"OriginMidBoardOnAKinematicPin", Holder::Kinematic, Origin::Middle, false, 20},
                      Hung{"OriginMidBoardOnAFrozenPin", Holder::Frozen, Origin::Middle, false, 20},
                      Hung{"OriginAtPinOnAFrozenPin", Holder::Frozen, Origin::AtPinWithCentre, false, 20},
                      Hung{"HeavyBoardOnAFrozenPin", Holder::Frozen, Origin::Middle, false, 70},
                      Hung{"GivenConnectedAnchorOnTheWorld", Holder::World, Origin::Middle, true, 20},
                      Hung{"GivenConnectedAnchorOnAFrozenPin", Holder::Frozen, Origin::Middle, true, 20},
                      Hung{"ScaledBoardOnAKinematicPin", Holder::Kinematic, Origin::Scaled, false, 20},
                      Hung{"ScaledBoardOnAFrozenPin", Holder::Frozen, Origin::Scaled, true, 20},
                      Hung{"TurnedBoardOnAFrozenPin", Holder::Frozen, Origin::Turned, false, 20}),
    [](const auto& tested) { return tested.param.name; });

using FrozenHolderTest = PhysicsScene;

// FreezeAll stops forces from moving the pin but not MovePosition, and the hinge must follow the
// pin to its new place.
TEST_F(FrozenHolderTest, AFrozenPinMovedCarriesWhatHangsOnIt) {
    GameObject* pin = Ball("pin", {}, 0.1f);
    auto* pinBody = pin->AddComponent<Rigidbody>();
    pinBody->SetUseGravity(false);
    pinBody->SetConstraints(RigidbodyConstraints::FreezeAll);
    GameObject* bob = Ball("bob", {0, -1, 0}, 0.2f);
    bob->AddComponent<Rigidbody>()->SetConstraints(kLevelPlane);
    auto* hinge = bob->AddComponent<HingeJoint>();
    hinge->SetAxis({0, 0, 1});
    hinge->SetAnchor({0, 1, 0});
    hinge->SetConnectedBody(pinBody);
    Step(20);
    for (int i = 1; i <= 100; ++i) {
        // Each target is an absolute place, not an increment: 0.01 in the first round and 1 in the
        // hundredth, which is the x checked below.
        pinBody->MovePosition({0.01f * static_cast<float>(i), 0, 0});
        Step();
    }
    // Time for the bob to stop swinging after the ride, before the tight check on its anchor.
    Step(300);
    EXPECT_NEAR(pin->GetTransform().Position().x, 1, 1e-4f);
    const Vector3 anchor = bob->GetTransform().TransformPoint(hinge->Anchor());
    EXPECT_LT(Vector3::Distance(anchor, pin->GetTransform().Position()), 0.003f);
}

TEST_F(FrozenHolderTest, AJointOnAFrozenBodyHoldsTheOneItConnects) {
    // The form of attach places: the joint sits on the frozen place and holds the attached body.
    GameObject* place = Ball("place", {}, 0.1f);
    place->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeAll);
    GameObject* load = Box("load", {0.6f, 0, 0}, {0.4f, 0.4f, 0.4f});
    // Left free on every axis, so the joint alone has to bear its weight and, as it hangs off to
    // the side, keep it from turning.
    auto* loadBody = load->AddComponent<Rigidbody>();
    loadBody->SetMass(50);
    place->AddComponent<FixedJoint>()->SetConnectedBody(loadBody);
    Step(200);
    EXPECT_LT(Vector3::Distance(load->GetTransform().Position(), {0.6f, 0, 0}), 0.01f);
    EXPECT_LT(Quaternion::Angle(load->GetTransform().Rotation(), Quaternion::Identity()), 1.0f);
    EXPECT_EQ(place->GetTransform().Position(), Vector3());
    // Fifty units of mass weigh about 490 under ordinary gravity, so 400 leaves some room.
    EXPECT_GT(place->GetComponent<FixedJoint>()->CurrentForce().Magnitude(), 400);  // it bears the load
}

// The same joint lives through three states of the pin, held, falling and held again, without
// being set up anew.
TEST_F(FrozenHolderTest, AFreezeLiftedOrLaidAtRunTimeChangesWhoMoves) {
    GameObject* pin = Ball("pin", {}, 0.1f);
    auto* pinBody = pin->AddComponent<Rigidbody>();
    pinBody->SetConstraints(RigidbodyConstraints::FreezeAll);
    GameObject* bob = Ball("bob", {0, -1, 0}, 0.2f);
    bob->AddComponent<Rigidbody>();
    auto* hinge = bob->AddComponent<HingeJoint>();
    hinge->SetAxis({0, 0, 1});
    hinge->SetAnchor({0, 1, 0});
    hinge->SetConnectedBody(pinBody);
    Step(50);
    EXPECT_EQ(pin->GetTransform().Position(), Vector3());
    pinBody->SetConstraints(RigidbodyConstraints::None);
    Step(30);
    // Read before the freeze is laid again. The pin is moving fast by then, so staying within 1e-4
    // of this height means that the freeze takes its speed away at once.
    const float fallen = pin->GetTransform().Position().y;
    EXPECT_LT(fallen, -0.3f);  // both fall, still joined
    EXPECT_NEAR(Vector3::Distance(pin->GetTransform().Position(), bob->GetTransform().Position()), 1, 0.01f);
    pinBody->SetConstraints(RigidbodyConstraints::FreezeAll);
    Step(50);
    EXPECT_NEAR(pin->GetTransform().Position().y, fallen, 1e-4f);
    const Vector3 anchor = bob->GetTransform().TransformPoint(hinge->Anchor());
    EXPECT_LT(Vector3::Distance(anchor, pin->GetTransform().Position()), 0.003f);
}

TEST_F(FrozenHolderTest, AnAnchorFollowsItsBodysNewScale) {
    // With the centre of mass at the origin or off it, alike.
    for (const Vector3 centre : {Vector3(), Vector3(0.2f, 0, 0)}) {
        GameObject* bob = Box("bob", {1, 0, 0}, {0.2f, 0.2f, 0.2f});
        auto* body = FloatingBody(bob);
        body->SetCenterOfMass(centre);
        auto* hinge = bob->AddComponent<HingeJoint>();
        hinge->SetAxis({0, 0, 1});
        // With the body at x = 1 the anchor starts on the world's origin, and as no body is
        // connected, that world point is what the hinge holds to.
        hinge->SetAnchor({-1, 0, 0});
        // Steps at the old scale first, so that the new one meets a joint already at work.
        Step(10);
        bob->GetTransform().SetLocalScale({2, 1, 1});
        Step(200);
        // The anchor, now two units left of the body, is drawn back onto the world's anchor.
        EXPECT_LT(bob->GetTransform().TransformPoint(hinge->Anchor()).Magnitude(), 0.003f) << centre.x;
        // Doubling the scale puts the anchor at 1 - 2 = -1; pulling it back to 0 moves the body to
        // 2. Had the world's anchor been worked out afresh, the body would have stayed at 1.
        EXPECT_NEAR(bob->GetTransform().Position().x, 2, 0.003f) << centre.x;
        // The second round builds its bob in the same place, so the first must be gone by then.
        DestroyImmediate(bob);
    }
}

}  // namespace
}  // namespace engine::testing
