// Ropes as their scenes hold them: parts under one parent, hinged in chain order, each with a
// first-generation drag handler, an attach place of kind RopeSegment and a sensor.

#include "game/mechanisms/ropes/RopeSystem.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/DragHandler.h"
#include "game/mechanisms/input/Interaction.h"
#include "game/mechanisms/ropes/AttacherToRopeInitializer.h"
#include "game/mechanisms/ropes/PathCreator.h"
#include "game/mechanisms/ropes/RopePart.h"
#include "game/mechanisms/ropes/RopePin.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {
namespace {

using engine::Vector3;

class RopeSystemTest : public InputScene {
protected:
    /// `count` parts 0.4 apart going right from the origin, and an end hook whose attacher
    /// may take any place.
    RopeSystem* MakeRope(int count, bool catchBySegments) {
        engine::GameObject* root = engine::GameObject::Create("Rope");
        auto* creator = root->AddComponent<PathCreator>();
        engine::GameObject* parent = engine::GameObject::Create("Parts", &root->GetTransform());
        // Still null for part 0, which therefore gets no connected body; each later part is hinged
        // to the one made just before it.
        engine::Rigidbody* before = nullptr;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* part = Box(std::to_string(i), {0.4f * static_cast<float>(i), 0, 0}, {0.3f, 0.3f, 0.3f});
            part->GetTransform().SetParent(&parent->GetTransform());
            engine::Rigidbody* body = LevelBody(part);
            // Switched on so that the rope has to switch it off, which a later test checks.
            body->SetUseGravity(true);
            auto* hinge = part->AddComponent<engine::HingeJoint>();
            hinge->SetAxis({0, 0, 1});
            hinge->SetConnectedBody(before);
            auto* drag = AddConfigured<DragHandler>(part, [&](DragHandler& h) { h.Rigid.Reset(body); });
            auto* place = AddConfigured<AttachPlaceV2>(
                part, [&](AttachPlaceV2& p) { SetField(p, "_attachType", AttachType::RopeSegment); });
            // The mesh sits on a child object, so it can be turned without turning the body, its
            // collider or its hinge.
            auto* mesh =
                engine::GameObject::Create("Mesh", &part->GetTransform())->AddComponent<engine::MeshRenderer>();
            AddConfigured<RopePart>(part, [&](RopePart& p) {
                SetField(p, "Render", mesh);
                SetField(p, "Rigid", body);
                SetField(p, "Drag", drag);
                SetField(p, "AttachPlace", place);
                // Parts 0, 2 and so on are marked as second, the odd ones are not. This
                // alternation is what makes neighbouring meshes turn opposite ways.
                SetField(p, "isSecond", i % 2 == 0);
            });
            before = body;
        }
        // A child without a part is not collected.
        engine::GameObject::Create("Decoration", &parent->GetTransform());
        // Placed one spacing after the last part, under the same parent. It has no RopePart, so it
        // is left out of Parts.
        engine::GameObject* end = Box("End", {0.4f * static_cast<float>(count), 0, 0}, {0.2f, 0.2f, 0.2f});
        end->GetTransform().SetParent(&parent->GetTransform());
        ownAttacher = AddConfigured<AttacherV2>(end, [&](AttacherV2& a) { SetField(a, "_rigid", LevelBody(end)); });
        // Added after everything under the parent is in place, so the rope finds its full set of
        // parts.
        return AddConfigured<RopeSystem>(root, [&](RopeSystem& r) {
            SetField(r, "parentObject", &parent->GetTransform());
            SetField(r, "pathCreator", creator);
            SetField(r, "_enableCatchByRopeSegments", catchBySegments);
        });
    }

    AttacherV2* ownAttacher = nullptr;
};

TEST_F(RopeSystemTest, CollectsItsPartsWeightlessAtItsDragSpeedAndTheirMeshesCross) {
    RopeSystem* rope = MakeRope(4, false);
    // The parent has six children here: four parts, the decoration and the end. Only the parts
    // count, and they must come in chain order, since spacing is measured between neighbours in
    // this list.
    ASSERT_EQ(rope->Parts().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(rope->Parts()[i]->GetGameObject().Name(), std::to_string(i));
    EXPECT_FLOAT_EQ(rope->Speed, 10);
    Frame();
    for (const auto& part : rope->Parts()) {
        EXPECT_FALSE(part->Rigid()->UseGravity());
        EXPECT_FLOAT_EQ(part->Drag()->Speed, 10);
        // The inertia is set to one on each axis instead of following from the small box.
        EXPECT_EQ(part->Rigid()->InertiaTensor(), Vector3(1, 1, 1));
    }
    // Neighbouring parts' meshes cross like chain links: turned either way about y.
    for (size_t i = 0; i < 4; ++i) {
        const engine::MeshRenderer* mesh =
            rope->Parts()[i]->GetGameObject().GetComponentInChildren<engine::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        const Vector3 turn = mesh->GetTransform().LocalEulerAngles();
        // Compared through DeltaAngle because an angle of -45 may be read back as 315, which a
        // plain comparison would reject. Parts 0 and 2 are expected at -45, parts 1 and 3 at 45.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(turn.y, i % 2 == 0 ? -45.0f : 45.0f), 0, 1e-3f) << i;
        EXPECT_NEAR(engine::Mathf::DeltaAngle(turn.x, 0), 0, 1e-3f) << i;
        EXPECT_NEAR(engine::Mathf::DeltaAngle(turn.z, 0), 0, 1e-3f) << i;
    }
    // Four parts have three gaps: 3 * 0.4 = 1.2.
    EXPECT_NEAR(rope->GetLength(), 1.2f, 1e-5f);
    // Hanging weightless, the chain stays where it was laid.
    Frame(100);
    // The tolerance is wider than before the run, since a hundred frames of joint solving may
    // shift the parts slightly.
    EXPECT_NEAR(rope->GetLength(), 1.2f, 1e-3f);
}

struct CatchCase {
    std::string Name;
    bool CatchBySegments;
};

// WithParamInterface adds the parameter without a second test base class beside the one
// RopeSystemTest already has.
class RopeCatchTest : public RopeSystemTest, public ::testing::WithParamInterface<CatchCase> {};

// Others hang on the parts only when the rope allows it; the rope's own attacher never does.
TEST_P(RopeCatchTest, OnlyOtherAttachersMayHangOnThePartsAndOnlyWhenAllowed) {
    const bool allowed = GetParam().CatchBySegments;
    RopeSystem* rope = MakeRope(3, allowed);
    engine::GameObject* other = Box("Other", {0, -1, 0}, {0.2f, 0.2f, 0.2f});
    auto* stranger = AddConfigured<AttacherV2>(other, [&](AttacherV2& a) { SetField(a, "_rigid", LevelBody(other)); });
    Frame();
    // The middle part, which has a neighbour on both sides.
    AttachPlaceV2* place = rope->Parts()[1]->AttachPlace();
    EXPECT_EQ(place->IsEnable, allowed);
    // Both values of the second argument are tried, and before the stranger's turn, so the place
    // is empty and the refusal is due to who is asking.
    EXPECT_FALSE(ownAttacher->TryAttach(place, false));
    EXPECT_FALSE(ownAttacher->TryAttach(place, true));
    // The same place is open to an attacher from outside the rope, depending only on the switch.
    EXPECT_EQ(stranger->TryAttach(place, false), allowed);
}

INSTANTIATE_TEST_SUITE_P(Switch, RopeCatchTest,
                         ::testing::Values(CatchCase{"CatchOff", false}, CatchCase{"CatchOn", true}),
                         [](const auto& tested) { return tested.param.Name; });

TEST_F(RopeSystemTest, FixDistanceBringsBackOnlyAPartFartherThanTheSpacingPlusOne) {
    RopeSystem* rope = MakeRope(3, false);
    Frame();
    engine::Rigidbody* middle = rope->Parts()[1]->Rigid();
    engine::Rigidbody* last = rope->Parts()[2]->Rigid();
    // The last part is now 1.3 from the middle one, inside the limit of 0.4 + 1 = 1.4, so the
    // first call must leave it at x = 1.7.
    last->SetPosition({0.4f + 1.3f, 0, 0});
    // Called directly, with no frame in between, so the physics step cannot change the positions
    // before they are read.
    rope->FixDistance();
    EXPECT_NEAR(last->Position().x, 1.7f, 1e-5f);
    // Puts the middle part 3 above the first, over the limit, so it is drawn back along the same
    // line to (0, 0.4). From there the last part at (1.7, 0) is about 1.75 away, also over the
    // limit, and has to follow.
    middle->SetPosition({0, 3, 0});
    last->SetVelocity({5, 0, 0});
    rope->FixDistance();
    EXPECT_NEAR(middle->Position().y, 0.4f, 1e-5f);
    EXPECT_NEAR(middle->Position().x, 0, 1e-5f);
    // Measured from the middle part's corrected position, which shows that the parts are handled
    // from the start of the chain onwards.
    EXPECT_NEAR(Vector3::Distance(middle->Position(), last->Position()), 0.4f, 1e-5f);
    // The speed of 5 is cleared along with the move; if it were kept, the part would run off again
    // on the next step.
    EXPECT_EQ(last->Velocity(), Vector3());
}

TEST_F(RopeSystemTest, APinPointsAtTheFirstThingItTouchesUntilThatContactEnds) {
    engine::GameObject* pinObject = Box("Pin", {0, 0, 0}, {0.4f, 0.4f, 0.4f});
    // A trigger reports overlaps without pushing, so the pin and the boxes can share space.
    pinObject->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* pinBody = pinObject->AddComponent<engine::Rigidbody>();
    pinBody->SetUseGravity(false);
    // With the body frozen, a turn seen below comes from RopePin and not from the simulation.
    pinBody->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    auto* pin = pinObject->AddComponent<RopePin>();
    // Kinematic boxes stay where they are put, so contacts begin and end only when the test moves
    // something.
    const auto kinematic = [&](const std::string& name, Vector3 at) {
        engine::GameObject* object = Box(name, at, {0.3f, 0.3f, 0.3f});
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return object;
    };
    engine::GameObject* first = kinematic("First", {0.3f, 0, 0});
    Frame(2);
    // Arrives while the first box is still touching, and must not take over as the target.
    engine::GameObject* second = kinematic("Second", {0, 0.3f, 0});
    Frame(2);
    EXPECT_EQ(pin->Target(), first);
    // Up toward +x: a quarter turn clockwise.
    EXPECT_NEAR(pinObject->GetTransform().Up().x, 1, 1e-4f);
    // Ends the first contact only. The second box has been overlapping all along without being
    // moved, so the pin has to turn to a contact that began earlier.
    first->GetTransform().SetPosition({5, 0, 0});
    Frame(2);
    EXPECT_EQ(pin->Target(), second);
    EXPECT_NEAR(pinObject->GetTransform().Up().y, 1, 1e-4f);
    second->GetTransform().SetPosition({0, 5, 0});
    Frame(2);
    // With no contact left the target is cleared, not kept at the last box.
    EXPECT_EQ(pin->Target(), nullptr);
}

// A tenth of a second after the start the rope's part holds the attacher from its side only: the
// attacher stays free to join a place of its own. A segment past the rope's end is refused.
TEST_F(RopeSystemTest, AnInitializerHangsAnAttacherOnAPartFromThePlacesSide) {
    RopeSystem* rope = MakeRope(3, false);
    // Makes a weight with an attacher and an initializer aimed at the given segment. The
    // initializer comes back as a Ref because it may be destroyed during the test, and a Ref can
    // still be tested after that.
    auto hang = [&](const char* name, int segment) {
        engine::GameObject* weight = Box(name, {0.4f, -0.5f, 0}, {0.2f, 0.2f, 0.2f});
        auto* attacher =
            AddConfigured<AttacherV2>(weight, [&](AttacherV2& a) { SetField(a, "_rigid", LevelBody(weight)); });
        auto* initializer = AddConfigured<AttacherToRopeInitializer>(weight, [&](AttacherToRopeInitializer& i) {
            i.Rope.Reset(rope);
            i.Segment = segment;
        });
        return std::pair{attacher, engine::Ref<AttacherToRopeInitializer>(initializer)};
    };
    auto [held, heldInitializer] = hang("Weight", 1);
    // Starts capturing before the bad initializer is created, so its error is counted whether it
    // is logged at once or later.
    engine::LogCapture errors;
    // Three parts have indices 0 to 2, so 3 is the first segment that does not exist.
    auto [refused, refusedInitializer] = hang("Stray", 3);
    Frame(5);
    EXPECT_FALSE(rope->Parts()[1]->AttachPlace()->Holds(held)) << "not before a tenth of a second";
    // Together with the five frames above this makes fifteen, enough to pass the delay.
    Frame(10);
    EXPECT_TRUE(rope->Parts()[1]->AttachPlace()->Holds(held));
    // The place holds the attacher while the attacher itself does not count as attached, which is
    // what makes the hold one-sided.
    EXPECT_FALSE(held->IsAttached());
    EXPECT_TRUE(held->IsEnable);
    EXPECT_FALSE(heldInitializer) << "the initializer goes once it has hung the attacher";
    EXPECT_EQ(errors.Count(engine::LogLevel::Error, "Not enough segments"), 1);
    EXPECT_TRUE(refusedInitializer) << "a refused initializer stays";
    // Goes over all the parts, so a refused segment cannot end up on a neighbouring one instead.
    for (const auto& part : rope->Parts()) EXPECT_FALSE(part->AttachPlace()->Holds(refused));
}

}  // namespace
}  // namespace InputTest
