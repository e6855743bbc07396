// The first-generation attach system: attachers dragged by first-generation handlers, places
// joined by fixed or character joints, the smooth approach, presses that free and drag.

#include "game/mechanisms/input/Attacher.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/FixedJoint.h"
#include "engine/ui/ColliderRaycaster.h"
#include "game/mechanisms/input/AttachChecker.h"
#include "game/mechanisms/input/AttachPlace.h"
#include "game/mechanisms/input/DragHandler.h"
#include "game/mechanisms/input/InputModuleV2.h"
#include "game/mechanisms/input/Interaction.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {
namespace {

using engine::RigidbodyConstraints;
using engine::Vector3;

// The locks of a body that moves in the level plane: x, y and the turn about z stay free. Tests
// compare against this exact set to see that a detached attacher has its own constraints back.
const RigidbodyConstraints PlaneLock = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                                       RigidbodyConstraints::FreezeRotationY;

class AttacherTest : public InputScene {
protected:
    // Presses go from the input module through the camera's raycaster to the collider they hit, so
    // both must exist before a test presses anything.
    AttacherTest() {
        mainCamera->GetGameObject().AddComponent<engine::ColliderRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<InputModuleV2>();
    }

    /// A sensor smaller than its owner's volume, so presses land on the owner.
    Interaction* SensorChild(engine::GameObject* owner) {
        engine::GameObject* child = engine::GameObject::Create(owner->Name() + "Sensor", &owner->GetTransform());
        auto* volume = child->AddComponent<engine::SphereCollider>();
        // A radius of 0.15 fits in the hook's box, which reaches 0.25 from its centre, and just
        // fits in the place's, which reaches 0.15. Two such sensors meet when their centres are
        // less than 0.3 apart.
        volume->SetRadius(0.15f);
        return AddConfigured<Interaction>(child, [&](Interaction& i) {
            SetField(i, "_collider", static_cast<engine::Collider*>(volume));
            SetField(i, "Owner", owner);
        });
    }

    // Body, drag handler and sensor are made before the attacher, which is given all three before
    // it wakes.
    Attacher* MakeAttacher(const std::string& name, Vector3 at) {
        engine::GameObject* object = Box(name, at, {0.5f, 0.5f, 0.5f});
        engine::Rigidbody* body = LevelBody(object);
        auto* drag = AddConfigured<DragHandler>(object, [&](DragHandler& h) { h.Rigid.Reset(body); });
        Interaction* sensor = SensorChild(object);
        auto* attacher = AddConfigured<Attacher>(object, [&](Attacher& a) {
            a.Drag.Reset(drag);
            a.Interaction_.Reset(sensor);
            a.Rigid.Reset(body);
        });
        // The listeners refer to the fixture's log and keep their own copy of the name. Drag ends
        // are not logged, so no expected list contains one.
        attacher->OnAttachEvent.AddListener([&log = log, name] { log.push_back(name + " attach"); });
        attacher->OnDeAttachEvent.AddListener([&log = log, name] { log.push_back(name + " deattach"); });
        attacher->OnDragStartEvent.AddListener([&log = log, name] { log.push_back(name + " dragStart"); });
        return attacher;
    }

    // `configure` runs after the sensor is set and before the place wakes, so flags such as
    // `IsSolid`, `SmoothMove` and `Static` hold from its first moment. The place has a volume of
    // its own, so a press can land on it.
    template <class Configure>
    AttachPlace* MakePlace(const std::string& name, Vector3 at, Configure configure) {
        engine::GameObject* object = Box(name, at, {0.3f, 0.3f, 0.3f});
        // Being kinematic, the place stays where it is and the joint moves the attacher.
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        Interaction* sensor = SensorChild(object);
        auto* place = AddConfigured<AttachPlace>(object, [&](AttachPlace& p) {
            SetField(p, "_interaction", sensor);
            configure(p);
        });
        place->OnAttach.AddListener([&log = log, name] { log.push_back(name + " attach"); });
        place->OnDeAttach.AddListener([&log = log, name] { log.push_back(name + " deattach"); });
        return place;
    }
    AttachPlace* MakePlace(const std::string& name, Vector3 at) {
        return MakePlace(name, at, [](AttachPlace&) {});
    }

    /// A character joint with its own limits, on an object of its own.
    engine::CharacterJoint* MakeSample() {
        engine::GameObject* object = engine::GameObject::Create("Sample");
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* joint = object->AddComponent<engine::CharacterJoint>();
        // The four limits all differ, so a limit copied into the wrong slot would show.
        joint->SetLowTwistLimit({-5, 0, 0});
        joint->SetHighTwistLimit({6, 0, 0});
        joint->SetSwing1Limit({7, 0, 0});
        joint->SetSwing2Limit({8, 0, 0});
        return joint;
    }

    // Counts joints of one kind on the place's own object, so asking for both kinds shows which
    // was made and that the other was not.
    template <class J>
    static int Count(const AttachPlace& place) {
        std::vector<J*> joints;
        place.GetGameObject().GetComponents(joints);
        return static_cast<int>(joints.size());
    }
};

// One way of joining. The solid rows leave the limits empty, and they are not read there, since a
// fixed joint has none.
struct JointCase {
    std::string Name;
    bool Solid;
    // The joint is made at the end of an approach instead of at once.
    bool Smooth;
    // Whether the place is given a sample joint to take limits from.
    bool Sample;
    /// Expected limits of a character joint: low twist, high twist, swing 1, swing 2.
    float Limits[4];
};

// GoogleTest finds this through the case's namespace and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const JointCase& tested, std::ostream* out) { *out << tested.Name; }

class AttacherJointTest : public AttacherTest, public ::testing::WithParamInterface<JointCase> {};

// Solid places hold by a fixed joint and freeze the attacher until it is freed; the others by
// a character joint whose limits depend on the way it was made.
TEST_P(AttacherJointTest, TheJointFollowsThePlaceAndDetachingRestoresTheAttacher) {
    const JointCase& tested = GetParam();
    // Without a sample the pointer is null, and the place is set up with none.
    engine::CharacterJoint* sample = tested.Sample ? MakeSample() : nullptr;
    AttachPlace* place = MakePlace("place", {0, 0, 0}, [&](AttachPlace& p) {
        p.IsSolid = tested.Solid;
        p.SmoothMove = tested.Smooth;
        p.SampleJoint.Reset(sample);
    });
    Attacher* attacher = MakeAttacher("hook", {1, 0, 0});
    Frame();
    if (sample) {
        // The place switches the sample's object off: it is a source of limits, not a joint at
        // work in the scene.
        EXPECT_FALSE(sample->GetGameObject().ActiveSelf());
    }
    ASSERT_TRUE(attacher->TryAttach(place, false, false));
    // The approach takes a quarter of a second, 25 frames, so 30 are enough for the joint to be
    // there. An immediate join needs no such wait.
    Frame(tested.Smooth ? 30 : 1);
    ASSERT_EQ(place->AttachList.size(), 1u);
    engine::Joint* joint = place->AttachList[0].Joint.Get();
    ASSERT_NE(joint, nullptr);
    // The joint sits on the place and is connected to the attacher's body, not the other way
    // round.
    EXPECT_EQ(joint->ConnectedBody(), attacher->Rigid.Get());
    EXPECT_EQ(Count<engine::FixedJoint>(*place), tested.Solid ? 1 : 0);
    EXPECT_EQ(Count<engine::CharacterJoint>(*place), tested.Solid ? 0 : 1);
    // For a fixed joint the cast gives null and the limits are skipped.
    if (auto* character = dynamic_cast<engine::CharacterJoint*>(joint)) {
        EXPECT_FLOAT_EQ(character->LowTwistLimit().limit, tested.Limits[0]);
        EXPECT_FLOAT_EQ(character->HighTwistLimit().limit, tested.Limits[1]);
        EXPECT_FLOAT_EQ(character->Swing1Limit().limit, tested.Limits[2]);
        EXPECT_FLOAT_EQ(character->Swing2Limit().limit, tested.Limits[3]);
    }
    // A solid hold replaces the attacher's constraints with a full freeze, so the old ones have to
    // be kept and put back on detaching; the check after DeAttach shows that they were.
    EXPECT_EQ(attacher->Rigid->Constraints(), tested.Solid ? RigidbodyConstraints::FreezeAll : PlaneLock);
    // The drag handler is off while the attacher is held and on again once it is free, whichever
    // kind of joint held it.
    EXPECT_FALSE(attacher->Drag->enable);
    attacher->DeAttach(false);
    EXPECT_EQ(attacher->Rigid->Constraints(), PlaneLock);
    EXPECT_TRUE(attacher->Drag->enable);
    EXPECT_TRUE(place->AttachList.empty());
    // A smooth approach is answered at once; the place announces the joint when it is made.
    const std::vector<std::string> attached = tested.Smooth ? std::vector<std::string>{"hook attach", "place attach"}
                                                            : std::vector<std::string>{"place attach", "hook attach"};
    EXPECT_EQ(log, (std::vector<std::string>{attached[0], attached[1], "hook deattach", "place deattach"}));
}

// Only a smooth join reads the sample: the same sample is ignored at once, giving -20, 70, 40 and
// 180, but gives -5, 6, 7 and 8 after an approach. A smooth join without a sample has zero for all
// but the second swing. The names become part of the test names.
INSTANTIATE_TEST_SUITE_P(Places, AttacherJointTest,
                         ::testing::Values(JointCase{"SolidImmediate", true, false, false, {}},
                                           JointCase{"SolidSmooth", true, true, false, {}},
                                           // The physics engine's defaults but a free second swing.
                                           JointCase{"Immediate", false, false, false, {-20, 70, 40, 180}},
                                           JointCase{
                                               "ImmediateIgnoresTheSample", false, false, true, {-20, 70, 40, 180}},
                                           JointCase{"SmoothWithoutSample", false, true, false, {0, 0, 0, 180}},
                                           JointCase{"SmoothCopiesTheSample", false, true, true, {-5, 6, 7, 8}}),
                         [](const auto& tested) { return tested.param.Name; });

TEST_F(AttacherTest, AStaticPlaceJoinsOnlyWhenForced) {
    AttachPlace* place = MakePlace("place", {0, 0, 0}, [](AttachPlace& p) { p.Static = true; });
    Attacher* attacher = MakeAttacher("hook", {1, 0, 0});
    Frame();
    // The second argument is the force. A refusal leaves the attacher holding nothing, so the
    // forced try that follows starts from a free one.
    EXPECT_FALSE(attacher->Attach(place, false, false));
    EXPECT_EQ(attacher->HeldPlace(), nullptr);
    EXPECT_TRUE(attacher->Attach(place, true, false));
    EXPECT_EQ(attacher->HeldPlace(), place);
    EXPECT_EQ(place->AttachList.size(), 1u);
}

// The attacher turns its −y axis to the place and eases there over a quarter second; the joint
// is made only when it arrives.
TEST_F(AttacherTest, TheSmoothApproachJoinsWhenTheAttacherArrives) {
    AttachPlace* place = MakePlace("place", {0, 0, 0}, [](AttachPlace& p) { p.SmoothMove = true; });
    Attacher* attacher = MakeAttacher("hook", {2, 0, 0});
    engine::GameObject* point = engine::GameObject::Create("point", &attacher->GetTransform());
    // The attach point is half a unit down the hook's own y axis, so turning the hook moves the
    // point and the gap between the two can be measured.
    point->GetTransform().SetLocalPosition({0, -0.5f, 0});
    attacher->AttachPoint.Reset(&point->GetTransform());
    Frame();
    // True means that the approach has begun. The list stays empty until there is a joint.
    ASSERT_TRUE(attacher->Attach(place, false, false));
    EXPECT_TRUE(place->AttachList.empty());
    EXPECT_TRUE(place->IsApproaching(attacher));
    // The hook is at 2 and its half-unit arm now points to the place at 0, which puts the point at
    // 2 - 0.5 = 1.5. The turn is made at once, before any frame.
    EXPECT_NEAR(point->GetTransform().Position().x, 1.5f, 1e-4f);  // −y now points at the place
    Frame(10);
    EXPECT_TRUE(place->AttachList.empty());
    // After 0.1 s of the 0.25 s the hook must be between its start at 2 and its end at 0.5.
    const float halfway = attacher->GetTransform().Position().x;
    EXPECT_LT(halfway, 2);
    EXPECT_GT(halfway, 0.5f);
    Frame(20);
    ASSERT_EQ(place->AttachList.size(), 1u);
    EXPECT_NEAR(point->GetTransform().Position().x, 0, 1e-3f);
    // It is the point that arrives at the place, so the hook itself stops half a unit short of it.
    EXPECT_NEAR(attacher->GetTransform().Position().x, 0.5f, 1e-3f);
    EXPECT_EQ(log, (std::vector<std::string>{"hook attach", "place attach"}));
}

// A second attach of the same attacher while it approaches starts the approach again; it
// still ends in one joint.
TEST_F(AttacherTest, ASecondAttachDuringTheApproachStartsAnotherApproach) {
    AttachPlace* place = MakePlace("place", {0, 0, 0}, [](AttachPlace& p) { p.SmoothMove = true; });
    Attacher* attacher = MakeAttacher("hook", {2, 0, 0});
    Frame();
    // Called on the place, so the attacher raises nothing and the log holds only the place's
    // event, once.
    ASSERT_TRUE(place->Attach(attacher, false, false));
    Frame(15);
    // The first approach is 0.15 s old and would end at 0.25 s. The second starts here and ends at
    // 0.40 s, so at 0.30 s there is still no joint and at 0.45 s there is one.
    ASSERT_TRUE(place->Attach(attacher, false, false));
    Frame(15);
    // The first approach would have ended by now.
    EXPECT_TRUE(place->AttachList.empty());
    EXPECT_TRUE(place->IsApproaching(attacher));
    Frame(15);
    EXPECT_EQ(place->AttachList.size(), 1u);
    // An approach that was replaced but not stopped would leave a second joint here.
    EXPECT_EQ(Count<engine::CharacterJoint>(*place), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"place attach"}));
}

TEST_F(AttacherTest, ADetachDuringTheApproachCancelsIt) {
    AttachPlace* place = MakePlace("place", {0, 0, 0}, [](AttachPlace& p) { p.SmoothMove = true; });
    Attacher* attacher = MakeAttacher("hook", {2, 0, 0});
    Frame();
    ASSERT_TRUE(attacher->Attach(place, false, false));
    // Ten frames are 0.1 s, well before the approach would arrive.
    Frame(10);
    attacher->DeAttach(false);
    // Kept to be compared exactly after 0.3 s, longer than a whole approach: a single further step
    // of easing would move the hook off it.
    const Vector3 left = attacher->GetTransform().Position();
    Frame(30);
    EXPECT_EQ(attacher->HeldPlace(), nullptr);
    EXPECT_TRUE(place->AttachList.empty());
    EXPECT_EQ(Count<engine::CharacterJoint>(*place), 0);
    EXPECT_FALSE(place->IsApproaching(attacher));
    EXPECT_EQ(attacher->GetTransform().Position(), left);
    // The place announces the parting although it never announced a join, since no joint had been
    // made.
    EXPECT_EQ(log, (std::vector<std::string>{"hook attach", "hook deattach", "place deattach"}));
}

// Let go over two places in reach, it joins the nearer; a press on it frees it and drags it in
// the same press.
TEST_F(AttacherTest, ReleasedItJoinsTheNearestPlaceAndAPressFreesAndDragsIt) {
    // The hook is dragged to x = 0.2, which is 0.1 from this place and 0.2 from the other. Both
    // are within the 0.3 at which the sensors meet, so distance decides.
    AttachPlace* near = MakePlace("near", {0.3f, 2, 0});
    MakePlace("far", {0, 2, 0});
    Attacher* attacher = MakeAttacher("hook", {1, 0, 0});
    Frame();
    Press({1, 0, 0});
    // Without a drag under way the release below would have nothing to let go, so the test stops
    // here if the press missed.
    ASSERT_TRUE(attacher->Drag->IsDrag());
    MoveTo({0.2f, 2, 0});
    // Gives the dragged body time to reach the touch and the sensors time to meet the places.
    Frame(60);
    Release();
    EXPECT_EQ(attacher->HeldPlace(), near);
    EXPECT_FALSE(attacher->Drag->IsDrag());
    log.clear();
    Press(attacher->GetTransform().Position());
    EXPECT_EQ(attacher->HeldPlace(), nullptr);
    EXPECT_TRUE(attacher->Drag->IsDrag());
    // The hook is freed from its place before its drag starts, all within the one press.
    EXPECT_EQ(log, (std::vector<std::string>{"hook deattach", "near deattach", "hook dragStart"}));
    Release();
}

// A press on a place frees the attacher whose body is nearest to the touch and starts its drag.
TEST_F(AttacherTest, APressOnAPlaceFreesTheNearestAttacherAndDragsIt) {
    // The touch at x = 0.1 lands on the place's box and above both hooks. From their starting
    // points the right hook is about 1.12 away and the left about 1.22, so the right one is freed.
    AttachPlace* place = MakePlace("place", {0, 0, 0});
    Attacher* left = MakeAttacher("left", {-0.6f, -1, 0});
    Attacher* right = MakeAttacher("right", {0.6f, -1, 0});
    Frame();
    ASSERT_TRUE(left->Attach(place, false, false));
    // A place can hold more than one attacher; the second join leaves the first in force.
    ASSERT_TRUE(right->Attach(place, false, false));
    log.clear();
    Press({0.1f, 0, 0});
    EXPECT_EQ(left->HeldPlace(), place);
    EXPECT_EQ(right->HeldPlace(), nullptr);
    EXPECT_TRUE(right->Drag->IsDrag());
    EXPECT_EQ(place->AttachList.size(), 1u);
    // The drag is under way, but on this path the attacher raises no drag start, so the log has
    // just the two partings.
    EXPECT_EQ(log, (std::vector<std::string>{"right deattach", "place deattach"}));
    Release();
}

/// Finds a component's serialised callback list by name.
struct CallbackNamed {
    std::string name;
    // Stays null if no callback list has the name, which the caller has to check.
    engine::CallbackList<>* found = nullptr;
    void operator()(const char* field, engine::CallbackList<>& list) {
        if (name == field) found = &list;
    }
    // Takes the fields of other types and passes over them. A callback list goes to the plain
    // overload above, which is preferred to a template on an equal match.
    template <class F>
    void operator()(const char*, F&) {}
};

TEST_F(AttacherTest, AnAttachCheckerRunsOnceTheFirstFrameItsPairIsJoined) {
    AttachPlace* place = MakePlace("place", {0, 0, 0});
    Attacher* attacher = MakeAttacher("hook", {1, 0, 0});
    auto* checker = AddConfigured<AttachChecker>(engine::GameObject::Create("checker"), [&](AttachChecker& c) {
        SetField(c, "_place", place);
        SetField(c, "_attacher", attacher);
    });
    int runs = 0;
    CallbackNamed find{"_event"};
    // `Fields` hands each listed field to the visitor with its name, which gives the test a way to
    // the event without a getter.
    checker->Fields(find);
    engine::CallbackList<>* event = find.found;
    ASSERT_NE(event, nullptr);
    event->AddListener([&] { ++runs; });
    Frame(3);
    // The pair exists but is not joined yet, so three frames pass without a run.
    EXPECT_EQ(runs, 0);
    attacher->Attach(place, false, false);
    Frame(2);
    EXPECT_EQ(runs, 1);
    // After its one run the checker switches itself off, so the second join below goes unnoticed
    // and the count stays at 1.
    EXPECT_FALSE(checker->Enabled());
    attacher->DeAttach(false);
    attacher->Attach(place, false, false);
    Frame(2);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace InputTest
