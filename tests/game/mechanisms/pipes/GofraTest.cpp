#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/math/Mathf.h"
#include "game/mechanisms/input/ClickHandlerV2.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/pipes/gofra/GofraSegment.h"
#include "game/mechanisms/pipes/gofra/GofraSystem.h"
#include "tests/game/mechanisms/pipes/PipeScene.h"
#include "tests/support/CaseName.h"

namespace PipeTest {
namespace {

// The tube template stands on the container's origin and points up: five segments half a unit
// apart, the last one (and the handle on it) at (0, 2).
constexpr Vector3 FreeEnd{0, 2, 0};
constexpr Vector3 Away{40, 0, 0};

class GofraScene : public PipeScene {
protected:
    void LayTube() {
        tube = engine::Instantiate("Worm/Prefabs/Pipes/Gofra", &container->GetTransform())->GetComponent<GofraSystem>();
        engine::GameObject& handle = tube->GetTransform().Find("GofraHandle")->GetGameObject();
        drag = handle.GetComponent<DragHandlerV2>();
        click = handle.GetComponent<ClickHandlerV2>();
        upper = tube->GetTransform().Find("UpperEnd")->GetGameObject().GetComponent<PipeLink>();
    }
    /// A piece with one end, "R" (its right axis pointing out), standing at `end`.
    Pipe* Target(const std::string& name, Vector3 end) {
        return Piece({.name = name, .at = end - Vector3{1, 0, 0}, .ends = {{"R", {1, 0, 0}}}, .roads = {{0, -1, {}}}});
    }
    /// A piece with one end, "L", standing at `end`.
    Pipe* Blocker(const std::string& name, Vector3 end) {
        return Piece({.name = name, .at = end + Vector3{1, 0, 0}, .ends = {{"L", {-1, 0, 0}}}, .roads = {{0, -1, {}}}});
    }
    static void MoveEndTo(Pipe& piece, Vector3 end) {
        const Vector3 offset = EndOf(piece, 0)->GetTransform().LocalPosition();
        piece.GetTransform().SetPosition(end - offset);
    }
    void Drop() {
        drag->TryStartDrag();
        drag->TryEndDrag();
    }
    GofraSegment& Last() const { return *tube->GetLastSegment(); }
    float LimitOf(const GofraSegment& segment) const { return segment.Joint()->AngularZLimit().limit; }

    GofraSystem* tube = nullptr;
    DragHandlerV2* drag = nullptr;
    ClickHandlerV2* click = nullptr;
    PipeLink* upper = nullptr;
};

TEST_F(GofraScene, ATubeLaidWithinReachOfAFreeEndStartsSnappedAFifthOfASecondIn) {
    LayTube();
    Pipe* target = Target("T", FreeEnd + Vector3{-1, 0, 0});
    Network(nullptr, nullptr, 10);
    EXPECT_FALSE(tube->IsAttached());
    Frame(20);
    ASSERT_TRUE(tube->IsAttached());
    EXPECT_EQ(EndOf(*target, 0)->Connected(), upper);
}

// An end counts as within reach when its trigger (0.4 across) touches the sphere of three about
// the handle.
struct SnapCase : engine::NamedCase {
    Vector3 near;
    bool nearTaken;  // the near end already has a partner of its own
    Vector3 far;
    int expected;  // 0 no snap, 1 the near end, 2 the far end
};

class GofraSnapTest : public GofraScene, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(GofraSnapTest, ADropSnapsOntoTheNearestFreeEndWithinThree) {
    const SnapCase& row = GetParam();
    LayTube();
    // Laid far off, so that nothing is near when the tube first looks.
    Pipe* near = Target("N", Away);
    Pipe* far = Target("F", Away + Vector3{0, 10, 0});
    Pipe* blocker = Blocker("B", Away + Vector3{0, 20, 0});
    Network(nullptr, nullptr, 40);
    ASSERT_FALSE(tube->IsAttached());
    MoveEndTo(*near, row.near);
    MoveEndTo(*far, row.far);
    if (row.nearTaken) MoveEndTo(*blocker, row.near);
    Frame(3);
    ASSERT_EQ(EndOf(*near, 0)->Connected() != nullptr, row.nearTaken);

    Drop();
    EXPECT_EQ(tube->IsAttached(), row.expected != 0);
    // The drop relaxes the tube before it looks for an end.
    EXPECT_TRUE(tube->IsRootBack());
    EXPECT_FLOAT_EQ(LimitOf(Last()), row.expected != 0 ? 30.0f : 0.0f);
    if (row.expected == 0) return;
    Pipe* snapped = row.expected == 1 ? near : far;
    const engine::Transform& end = EndOf(*snapped, 0)->GetTransform();
    // Half a unit in front of the end, pointing at it.
    const Vector3 at = Last().GetTransform().Position();
    EXPECT_NEAR(Vector3::Distance(at, end.Position() + end.Right() * 0.5f), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(Last().GetTransform().Up(), -end.Right()), 1, 1e-4f);
    EXPECT_EQ(Last().Rigid()->Constraints(), engine::RigidbodyConstraints::FreezeAll);
    Frame(3);
    EXPECT_EQ(EndOf(*snapped, 0)->Connected(), upper);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GofraSnapTest,
    ::testing::Values(
        SnapCase{{"TheNearerOfTwo"}, FreeEnd + Vector3{-1, 0, 0}, false, FreeEnd + Vector3{0, 2.5f, 0}, 1},
        SnapCase{{"NoneWithinThree"}, FreeEnd + Vector3{-3.5f, 0, 0}, false, FreeEnd + Vector3{0, 3.8f, 0}, 0},
        SnapCase{{"NotAnEndConnectedElsewhere"}, FreeEnd + Vector3{-1, 0, 0}, true, FreeEnd + Vector3{0, 2.5f, 0}, 2}),
    engine::CaseName());

TEST_F(GofraScene, DroppingTheHandleWhileSnappedChangesNothingAndAClickReleases) {
    LayTube();
    Pipe* target = Target("T", FreeEnd + Vector3{-1, 0, 0});
    Pipe* other = Target("O", FreeEnd + Vector3{0, 2.5f, 0});
    Network(nullptr, nullptr, 40);
    ASSERT_TRUE(tube->IsAttached());
    Frame(3);
    const Vector3 at = Last().GetTransform().Position();
    ASSERT_EQ(EndOf(*target, 0)->Connected(), upper);

    // Its partner is the tube's own end: the end it holds still counts as free.
    Drop();
    EXPECT_TRUE(tube->IsAttached());
    EXPECT_NEAR(Vector3::Distance(Last().GetTransform().Position(), at), 0, 1e-4f);
    Frame(3);
    EXPECT_EQ(EndOf(*target, 0)->Connected(), upper);
    EXPECT_EQ(EndOf(*other, 0)->Connected(), nullptr);

    click->TryDownClick();
    EXPECT_FALSE(tube->IsAttached());
    EXPECT_FALSE(tube->IsRootBack());
    EXPECT_NE(Last().Rigid()->Constraints(), engine::RigidbodyConstraints::FreezeAll);
    EXPECT_FLOAT_EQ(LimitOf(Last()), 30);
}

static float Alignment(const engine::Transform& own, Vector3 toward) {
    const Vector3 to = toward - own.Position();
    return Vector3::Dot(own.Up().Normalized(), Vector3{to.x, to.y, 0}.Normalized());
}

// Before a drag ends, a static middle segment points at the next one and is pulled in toward
// it at the tube's pace until it is a spacing (and a little) away.
TEST_F(GofraScene, AStaticMiddleSegmentPointsAtTheNextAndIsPulledInAtItsPace) {
    LayTube();
    SetField(*tube, "_pullInSpeed", 2.0f);
    SetField(*tube, "_pullOutMaxDist", -100.0f);  // the base counts as home wherever it is
    Network(nullptr, nullptr, 10);
    Frame(2);
    ASSERT_GE(tube->Segments().size(), 4u);
    GofraSegment& middle = *tube->Segments()[2];
    GofraSegment& next = *tube->Segments()[3];
    middle.IsStatic = true;
    next.GetTransform().SetPosition(middle.GetTransform().Position() + Vector3{1.2f, 0.9f, 0});
    const Vector3 before = middle.GetTransform().Position();
    Frame();
    EXPECT_NEAR(Alignment(middle.GetTransform(), next.GetTransform().Position()), 1, 1e-3f) << "points at the next";
    const float moved = (middle.GetTransform().Position() - before).Magnitude();
    EXPECT_GT(moved, 0.0f);
    EXPECT_LE(moved, 2.0f * world.Time().DeltaTime + 1e-4f) << "at most the pull-in speed";
    Frame(200);
    const float gap = (next.GetTransform().Position() - middle.GetTransform().Position()).Magnitude();
    EXPECT_NEAR(gap, 0.5f + GofraSystem::PullInSlack, 0.05f) << "stops a spacing and the slack away";
}

// After a drag a free segment turns its back on the one before it, and a static one turns
// back to its laid rotation within half a second.
TEST_F(GofraScene, AfterADragFreeSegmentsTurnAwayFromThePreviousAndStaticOnesTurnBack) {
    LayTube();
    Network(nullptr, nullptr, 10);
    Frame(2);
    ASSERT_GE(tube->Segments().size(), 4u);
    GofraSegment& still = *tube->Segments()[1];
    GofraSegment& free = *tube->Segments()[3];
    still.IsStatic = true;
    still.GetTransform().SetLocalEulerAngles({0, 0, 35});
    free.GetTransform().SetPosition(free.GetTransform().Position() + Vector3{0.6f, 0, 0});
    Drop();
    Frame(60);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(still.GetTransform().LocalEulerAngles().z, 0), 0, 0.5f);
    const Vector3 previous = tube->Segments()[2]->GetTransform().Position();
    EXPECT_NEAR(Alignment(free.GetTransform(), previous), -1, 0.02f) << "its back to the segment before";
}

TEST_F(GofraScene, WithBothScaleFactorsAtTheirDefaultEverySegmentIsDrawnAtTwoTenths) {
    LayTube();
    Network(nullptr, nullptr, 3);
    const auto& segments = tube->Segments();
    ASSERT_EQ(segments.size(), 5u);
    for (size_t i = 0; i + 1 < segments.size(); ++i) EXPECT_FLOAT_EQ(segments[i]->Size(), 0.2f) << i;
    // The tube's road runs from its free end to its base.
    const auto& roads = tube->GetGameObject().GetComponent<Pipe>()->Roads();
    ASSERT_EQ(roads.size(), 1u);
    EXPECT_EQ(roads[0].From.Get(), upper);
    EXPECT_EQ(roads[0].Points->front().Get(), &Last().GetTransform());
    EXPECT_EQ(roads[0].Points->back().Get(), &segments.front()->GetTransform());
}

TEST_F(GofraScene, ReCreateLaysTheSegmentsBaseFirstEachJointedToTheOneBefore) {
    LayTube();
    Network(nullptr, nullptr, 1);
    SetField(*tube, "_length", 4);
    tube->ReCreate();
    const auto& segments = tube->Segments();
    ASSERT_EQ(segments.size(), 4u);
    const engine::Transform& holder = *segments[0]->GetTransform().Parent();
    ASSERT_EQ(holder.ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const GofraSegment& segment = *segments[static_cast<size_t>(i)];
        EXPECT_EQ(segment.GetGameObject().Name(), "GofraSegment_" + std::to_string(i + 1));
        EXPECT_NEAR(Vector3::Distance(segment.GetTransform().LocalPosition(), {0, 0.5f * static_cast<float>(i), 0}), 0,
                    1e-5f);
        if (i == 0) {
            EXPECT_EQ(segment.Joint(), nullptr);
            EXPECT_EQ(segment.GetGameObject().GetComponent<engine::ConfigurableJoint>(), nullptr);
            EXPECT_EQ(segment.Rigid()->Constraints(), engine::RigidbodyConstraints::FreezeAll);
            continue;
        }
        ASSERT_NE(segment.Joint(), nullptr);
        EXPECT_EQ(segment.Joint()->ConnectedBody(), segments[static_cast<size_t>(i - 1)]->Rigid());
        EXPECT_EQ(segment.Joint()->Anchor(), (Vector3{0, -0.25f, 0}));
        EXPECT_EQ(segment.Joint()->ConnectedAnchor(), (Vector3{0, 0.25f, 0}));
    }
    const auto* trigger = tube->GetGameObject().GetComponent<engine::BoxCollider>();
    EXPECT_EQ(trigger->Size(), (Vector3{2, 1.5f, 0}));
    EXPECT_EQ(trigger->Center(), (Vector3{0, 0.75f, 0}));
}

}  // namespace
}  // namespace PipeTest
