/*
 * Joins and parts hooks and places by each route there is a test for: a released drag, direct
 * calls from either side, the attacher's own scan and clicks. A test builds its pair, steps frames
 * where sensors have to find each other, acts, and then compares the attacher's state, the place's
 * list and the joints, which have to agree. The shared log shows the order of the callbacks and is
 * cleared when only the next step counts.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/mechanisms/input/AttacherV2HighLight.h"
#include "game/mechanisms/input/IDragHandlerHightLightObject.h"
#include "tests/game/mechanisms/input/AttachScene.h"
#include "tests/support/CaseName.h"

namespace InputTest {
namespace {

using engine::Vector3;
using Strings = std::vector<std::string>;

class AttachTest : public AttachScene {};

// One release with three places in reach. The kinds go to the hook's allow and forbid lists, and
// `joined` is the name of the place expected to win.
struct ReleaseCase : engine::NamedCase {
    std::vector<AttachType> allow;
    std::vector<AttachType> forbid;
    // Turns off the place named "weight", the nearest of the three.
    bool disableNearest;
    const char* joined;
};

class AttachReleaseTest : public AttachScene, public ::testing::WithParamInterface<ReleaseCase> {};

// The places lie 0.2, 0.35 and 0.5 from the hook, all under the 0.6 at which the sensors meet. The
// nearest that passes the lists wins: with Weight forbidden, 0.2 is passed over for the sphere at
// 0.35, and with only Chest allowed the hook takes the one at 0.5.
TEST_P(AttachReleaseTest, AReleasedAttacherJoinsTheNearestAllowedEnabledPlace) {
    const ReleaseCase& c = GetParam();
    Hook hook = MakeHook("hook", {0, 0, 0}, [&](AttacherV2& a) {
        SetField(a, "_allowAttach", c.allow);
        SetField(a, "_forbiddenAttach", c.forbid);
    });
    AttachPlaceV2* weight = MakePlace("weight", {0.2f, 0, 0}, AttachType::Weight);
    MakePlace("sphere", {0, 0.35f, 0}, AttachType::Sphere);
    MakePlace("chest", {-0.5f, 0, 0}, AttachType::Chest);
    // The sensors need these frames to find each other. The count that follows makes sure each
    // place was a candidate, so none loses by being out of reach.
    Frame(2);
    ASSERT_EQ(hook.attacher->AttachPlaces().size(), 3u);
    // Disabled only after it was sensed, so the release has to pass over a place the hook had
    // already found.
    if (c.disableNearest) weight->SetEnable(false, false);
    ASSERT_TRUE(hook.drag->TryStartDrag());
    // The release makes the join within this call; no frame is stepped before the checks.
    hook.drag->TryEndDrag();
    ASSERT_TRUE(hook.attacher->IsAttached());
    EXPECT_EQ(hook.attacher->AttachPlace()->GetGameObject().Name(), c.joined);
    EXPECT_EQ(JointCount(*hook.attacher->AttachPlace()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttachReleaseTest,
    ::testing::Values(ReleaseCase{{"EveryKindAllowed"}, {AttachType::All}, {}, false, "weight"},
                      ReleaseCase{{"NearestForbidden"}, {AttachType::All}, {AttachType::Weight}, false, "sphere"},
                      ReleaseCase{{"NearestDisabled"}, {AttachType::All}, {}, true, "sphere"},
                      ReleaseCase{{"OnlyTheFarthestKindAllowed"}, {AttachType::Chest}, {}, false, "chest"}),
    engine::CaseName());

TEST_F(AttachTest, AReleaseOverAPlaceRaisesThePlaceThenTheAttacherThenTheDragEnd) {
    Hook hook = MakeHook("hook", {0, 0, 0});
    AttachPlaceV2* place = MakePlace("place", {0.2f, 0, 0});
    Frame(2);
    // This goes through real input, so the dragger starts the drag, where the release cases call
    // the handler directly.
    Press({0, 0, 0});
    Frame();
    Release();
    // The drag end comes last, so both sides have announced the join by the time it is raised.
    EXPECT_EQ(log, (Strings{"hook dragStart", "place attach", "hook attach", "hook dragEnd"}));
    EXPECT_EQ(hook.attacher->AttachPlace(), place);
    EXPECT_FALSE(hook.drag->IsDrag);
    EXPECT_TRUE(place->Holds(hook.attacher));
}

TEST_F(AttachTest, TheJointPinsTheAttachPointAndLetsTheAttacherTurnAboutZ) {
    Hook hook = MakeHook("hook", {0, -0.1f, 0});
    // Gravity gives the joint a weight to hold while the hook is pushed.
    hook.body->SetUseGravity(true);
    AttachPlaceV2* place = MakePlace("place", {0, 0, 0});
    Frame(2);
    ASSERT_TRUE(hook.attacher->TryAttach(place, false));
    Frame(50);  // the pin pulls the hook's origin onto the place
    // The push acts half a unit below the hook's origin, so it has an arm about the pin and turns
    // the hook instead of only shoving it. VelocityChange leaves the mass out of it.
    hook.body->AddForceAtPosition({3, 0, 0}, hook.object->GetTransform().TransformPoint({0, -0.5f, 0}),
                                  engine::ForceMode::VelocityChange);
    float turned = 0;
    for (int i = 0; i < 100; ++i) {
        Frame();
        // The place is at zero, so the length of the hook's position is its distance from the pin.
        EXPECT_LT(hook.body->Position().Magnitude(), 0.03f) << "step " << i;
        // DeltaAngle brings the angle into the range about zero: 350 degrees counts as a turn of
        // 10, not 350. The largest turn is kept because the hook may have swung back by the last
        // frame.
        turned = std::max(turned, std::fabs(engine::Mathf::DeltaAngle(0, hook.object->GetTransform().EulerAngles().z)));
    }
    EXPECT_GT(turned, 5);
}

// Whichever side asks, the attacher announces the parting before the place does, the reverse of
// the order when they join.
TEST_F(AttachTest, DetachingFromEitherSideRaisesEachEventOnce) {
    for (bool fromPlace : {false, true}) {
        Hook hook = MakeHook("hook", {0, 0, 0});
        AttachPlaceV2* place = MakePlace("place", {0.2f, 0, 0});
        Frame(2);
        ASSERT_TRUE(hook.attacher->TryAttach(place, false));
        log.clear();
        if (fromPlace) place->DeAttach(hook.attacher);
        else hook.attacher->Click()->TryDownClick();
        EXPECT_EQ(log, (Strings{"hook deattach", "place deattach"})) << (fromPlace ? "place side" : "attacher side");
        EXPECT_FALSE(hook.attacher->IsAttached());
        EXPECT_TRUE(place->AttachList.empty());
        // Joints are counted after a frame, so that one whose removal waits for the frame to end
        // is gone.
        Frame();
        EXPECT_EQ(JointCount(*place), 0);
        // The next round builds a pair of the same names on the same spot, so this one has to be
        // out of the scene first.
        world.Destroy(hook.object);
        world.Destroy(&place->GetGameObject());
        Frame();
        // Drops whatever the teardown may have logged.
        log.clear();
    }
}

TEST_F(AttachTest, APlaceAcceptsAnAttacherOnceAndForceOpensOnlyADisabledPlace) {
    Hook hook = MakeHook("hook", {0, 0, 0});
    AttachPlaceV2* place = MakePlace("place", {0.2f, 0, 0});
    place->SetEnable(false, false);
    EXPECT_FALSE(hook.attacher->TryAttach(place, false));
    EXPECT_TRUE(hook.attacher->TryAttach(place, true));
    // Attaching again what the place already holds is answered with true, yet adds no second joint
    // or list entry.
    EXPECT_TRUE(place->Attach(hook.attacher, true));
    EXPECT_EQ(JointCount(*place), 1);
    EXPECT_EQ(place->AttachList.size(), 1u);

    Hook disabled = MakeHook("disabled", {2, 0, 0});
    disabled.attacher->SetEnable(false, false);
    // Force opens the place, not the attacher: a disabled attacher still refuses, and so does one
    // that is already held.
    EXPECT_FALSE(disabled.attacher->TryAttach(MakePlace("other", {2, 0, 0}), true));
    EXPECT_FALSE(hook.attacher->TryAttach(MakePlace("third", {0, 2, 0}), true));  // already attached
}

TEST_F(AttachTest, TheScanAttachesByItselfAndEndsADragUnderWay) {
    Hook hook = MakeHook("hook", {0, 0, 0}, [](AttacherV2& a) { SetField(a, "_autoAttachCloses", true); });
    Frame(2);
    ASSERT_TRUE(hook.drag->TryStartDrag());
    // The place appears only after the drag has begun, so it is the scan that joins the hook,
    // without a release. A quarter of a second is allowed for it.
    MakePlace("place", {0.2f, 0, 0});
    Frame(25);
    EXPECT_TRUE(hook.attacher->IsAttached());
    EXPECT_FALSE(hook.drag->IsDrag);
    // The drag ends between the two attach events here, while after a release it ends last.
    EXPECT_EQ(log, (Strings{"hook dragStart", "place attach", "hook dragEnd", "hook attach"}));
}

TEST_F(AttachTest, ClickingAPlaceDetachesOnlyTheAttacherNearestToTheTouch) {
    AttachPlaceV2* place = MakePlace("place", {0, 0, 0});
    Hook left = MakeHook("left", {-1, 0, 0});
    Hook right = MakeHook("right", {1, 0, 0});
    ASSERT_TRUE(left.attacher->TryAttach(place, true));
    ASSERT_TRUE(right.attacher->TryAttach(place, true));
    // The click takes no position, so the touch is where the pointer was last moved. From there
    // the right hook's starting point is about 0.22 away and the left one's about 1.8.
    MoveTo({0.8f, 0.1f, 0});
    Frame();
    log.clear();
    place->TryDownClick();
    EXPECT_TRUE(left.attacher->IsAttached());
    EXPECT_FALSE(right.attacher->IsAttached());
    EXPECT_EQ(log, (Strings{"right deattach", "place deattach"}));
}

TEST_F(AttachTest, AnAttacherJoinedFromThePlaceSideIsFreedThereAndFromThePlaceItHolds) {
    Hook hook = MakeHook("hook", {0, 0, 0});
    AttachPlaceV2* rope = MakePlace("rope", {0, 0, 0});
    AttachPlaceV2* other = MakePlace("other", {0, 0.2f, 0});
    // A join made from the place's side is known to the place alone: the attacher reports itself
    // free and raises nothing, and so can still take another place.
    ASSERT_TRUE(rope->Attach(hook.attacher, true));
    EXPECT_FALSE(hook.attacher->IsAttached());
    EXPECT_EQ(log, (Strings{"rope attach"}));
    ASSERT_TRUE(hook.attacher->TryAttach(other, false));
    log.clear();
    MoveTo({0, 0, 0});
    Frame();
    rope->TryDownClick();
    // Freeing it at the rope also frees it from the place it holds itself, and that pair is
    // announced before the rope.
    EXPECT_EQ(log, (Strings{"hook deattach", "other deattach", "rope deattach"}));
    EXPECT_TRUE(rope->AttachList.empty());
    EXPECT_TRUE(other->AttachList.empty());
}

TEST_F(AttachTest, DeAttachAllFreesEveryAttacherAndLeavesNoJoint) {
    AttachPlaceV2* place = MakePlace("place", {0, 0, 0});
    Hook held = MakeHook("held", {-1, 0, 0});
    // One hook is joined from its own side and one from the place's side only; DeAttachAll has to
    // free both kinds.
    Hook sideOnly = MakeHook("sideOnly", {1, 0, 0});
    ASSERT_TRUE(held.attacher->TryAttach(place, true));
    ASSERT_TRUE(place->Attach(sideOnly.attacher, true));
    place->DeAttachAll();
    Frame();
    EXPECT_FALSE(held.attacher->IsAttached());
    EXPECT_TRUE(place->AttachList.empty());
    EXPECT_EQ(JointCount(*place), 0);
}

TEST_F(AttachTest, AnAttacherThatMayNotLetGoStaysHeldWhicheverSideAsks) {
    AttachPlaceV2* place = MakePlace("place", {0, 0, 0});
    Hook hook = MakeHook("hook", {0, 0, 0}, [](AttacherV2& a) { SetField(a, "_canDetach", false); });
    ASSERT_TRUE(hook.attacher->TryAttach(place, true));
    log.clear();
    // Three requests that would free another attacher are tried in turn. None may change the
    // joint, the list or either side's state, and none may raise an event.
    place->DeAttach(hook.attacher);
    place->DeAttachAll();
    place->SetEnable(false, false);
    Frame();
    EXPECT_TRUE(hook.attacher->IsAttached());
    EXPECT_EQ(hook.attacher->AttachPlace(), place);
    EXPECT_TRUE(place->Holds(hook.attacher));
    EXPECT_EQ(JointCount(*place), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(AttachTest, APlaceDisabledWithoutSavingDropsItsAttachersAndStopsSensing) {
    for (bool save : {true, false}) {
        AttachPlaceV2* place = MakePlace("place", {0, 0, 0});
        Hook hook = MakeHook("hook", {0.2f, 0, 0});
        Frame(2);
        ASSERT_TRUE(hook.attacher->TryAttach(place, false));
        // The second argument decides whether the attachers stay: with true the hook is still
        // held, with false it is dropped. The sensor goes off and forgets what it touched in both
        // cases.
        place->SetEnable(false, save);
        EXPECT_EQ(hook.attacher->IsAttached(), save);
        EXPECT_FALSE(place->GetInteraction()->IsEnable());
        EXPECT_TRUE(place->GetInteraction()->Interactions().empty());
        world.Destroy(hook.object);
        world.Destroy(&place->GetGameObject());
        Frame();
    }
}

/// Writes down when it is lit and put out.
class LightProbe : public engine::Behaviour, public IDragHandlerHightLightObject {
public:
    // Has to be set before the probe is first lit or put out.
    std::vector<std::string>* log = nullptr;
    void HightLightOn() override { log->push_back(GetGameObject().Name() + " on"); }
    void HightLightOff() override { log->push_back(GetGameObject().Name() + " off"); }
};

TEST_F(AttachTest, PlacesInReachAreLitWhileDraggingAndPutOutAtTheEnd) {
    Hook hook =
        MakeHook("hook", {0, 0, 0}, [](AttacherV2& a) { SetField(a, "_allowAttach", std::vector{AttachType::Chest}); });
    AddConfigured<AttacherV2HighLight>(hook.object,
                                       [&](AttacherV2HighLight& h) { SetField(h, "_attacher", hook.attacher); });
    for (const char* name : {"a", "b"}) {
        // The places stand 0.2 to either side of the hook, both within reach of its sensor.
        AttachPlaceV2* place = MakePlace(name, {name[0] == 'a' ? 0.2f : -0.2f, 0, 0}, AttachType::Weight);
        place->GetGameObject().AddComponent<LightProbe>()->log = &log;
    }
    Frame(2);
    ASSERT_TRUE(hook.drag->TryStartDrag());
    log.clear();
    Frame(5);
    EXPECT_TRUE(log.empty());  // the first look comes after 0.1 s
    // With the five frames before, 0.15 s have passed, which is beyond the first look.
    Frame(10);
    EXPECT_EQ(log, (Strings{"a on", "b on"}));  // kinds are not filtered
    // The hook accepts only Chest and both places are Weight, so the release joins nothing and the
    // log shows no attach. The lights go out after the drag end is announced.
    hook.drag->TryEndDrag();
    EXPECT_EQ(log, (Strings{"a on", "b on", "hook dragEnd", "a off", "b off"}));
}

}  // namespace
}  // namespace InputTest
