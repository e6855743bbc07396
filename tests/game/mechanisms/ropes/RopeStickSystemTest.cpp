// Rope sticks as their scenes hold them: segments under one parent, each with a
// first-generation drag handler and attach place, kept at the path's spacing every step.

#include "game/mechanisms/ropes/RopeStickSystem.h"

#include <gtest/gtest.h>
#include <string>

#include "game/mechanisms/input/AttachPlace.h"
#include "game/mechanisms/input/Attacher.h"
#include "game/mechanisms/input/DragHandler.h"
#include "game/mechanisms/ropes/PathCreator.h"
#include "game/mechanisms/ropes/RopeStickSegment.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {
namespace {

using engine::Vector3;

// Builds a stick by hand, wiring the private fields a scene would fill in. The physics bodies are
// real, so tests advance the stick with Frame and read positions back from the bodies.
class RopeStickSystemTest : public InputScene {
protected:
    /// Three segments 0.4 apart going right from the origin, and an attacher of the stick's own.
    RopeStickSystem* MakeStick(bool catchBySegments) {
        engine::GameObject* root = engine::GameObject::Create("Stick");
        auto* creator = root->AddComponent<PathCreator>();
        // The segments hang under an object of their own, because the system is given a parent to
        // look under rather than a list of segments.
        engine::GameObject* parent = engine::GameObject::Create("Segments", &root->GetTransform());
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* segment =
                Box(std::to_string(i), {0.4f * static_cast<float>(i), 0, 0}, {0.3f, 0.3f, 0.3f});
            segment->GetTransform().SetParent(&parent->GetTransform());
            engine::Rigidbody* body = LevelBody(segment);
            // Gravity starts on so that finding it off later shows that the system switched it
            // off.
            body->SetUseGravity(true);
            auto* drag = AddConfigured<DragHandler>(segment, [&](DragHandler& h) { h.Rigid.Reset(body); });
            auto* place = AddConfigured<AttachPlace>(
                segment, [&](AttachPlace& p) { SetField(p, "_attachType", AttachType::RopeSegment); });
            AddConfigured<RopeStickSegment>(segment, [&](RopeStickSegment& s) {
                SetField(s, "_rigid", body);
                SetField(s, "_drag", drag);
                SetField(s, "_attachPlace", place);
            });
        }
        // Continues the row at 3 * 0.4 = 1.2 under the same parent, but has no RopeStickSegment,
        // so Parts still counts three.
        engine::GameObject* end = Box("End", {1.2f, 0, 0}, {0.2f, 0.2f, 0.2f});
        end->GetTransform().SetParent(&parent->GetTransform());
        ownAttacher = AddConfigured<Attacher>(end, [&](Attacher& a) { a.Rigid.Reset(LevelBody(end)); });
        // Added last, when the segments and the end that it works on already exist.
        return AddConfigured<RopeStickSystem>(root, [&](RopeStickSystem& r) {
            SetField(r, "parentObject", &parent->GetTransform());
            SetField(r, "pathCreator", creator);
            SetField(r, "_enableCatchByRopeSegments", catchBySegments);
        });
    }

    Attacher* ownAttacher = nullptr;
};

TEST_F(RopeStickSystemTest, SegmentsAreWeightlessAtTheStickSpeed) {
    RopeStickSystem* stick = MakeStick(true);
    // The segments are collected before the first frame runs, while the settings checked below are
    // read after one.
    ASSERT_EQ(stick->Parts().size(), 3u);
    Frame();
    for (const auto& segment : stick->Parts()) {
        EXPECT_FALSE(segment->Rigid()->UseGravity());
        EXPECT_FLOAT_EQ(segment->Drag()->Speed, 10);
        EXPECT_TRUE(segment->IsAttachable());
    }
    // Length is the sum of the gaps between neighbours: three segments have two gaps, 2 * 0.4 =
    // 0.8.
    EXPECT_NEAR(stick->GetLength(), 0.8f, 1e-5f);
}

// A gap up to one unit over the spacing is left alone; beyond it the next segment is put back
// one spacing from the one before on the next step, and stopped.
TEST_F(RopeStickSystemTest, OnlyAGapWiderThanTheSpacingPlusOneSnapsTheNextSegmentBack) {
    RopeStickSystem* stick = MakeStick(false);
    Frame();
    engine::Rigidbody* first = stick->Parts()[0]->Rigid();
    engine::Rigidbody* second = stick->Parts()[1]->Rigid();
    // The first segment goes to x = -0.95 and the second is at 0.4, a gap of 1.35. The limit is
    // 0.4 + 1 = 1.4, so the second segment must not move.
    first->SetPosition({0.4f - 1.35f, 0, 0});
    Frame();
    EXPECT_NEAR(second->Position().x, 0.4f, 1e-4f);
    // Now the gap is 3, over the limit, and the second segment is pulled up to about (0.4, 2.6).
    // That leaves the third, at (0.8, 0), about 2.6 away, so it has to be pulled in during the
    // same frame.
    first->SetPosition({0.4f, 3, 0});
    // Gives the segment a speed to lose; otherwise a zero velocity at the end would prove nothing.
    stick->Parts()[1]->SetVelocity({0, -2, 0});
    Frame();
    EXPECT_NEAR(Vector3::Distance(first->Position(), second->Position()), 0.4f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(second->Position(), stick->Parts()[2]->Rigid()->Position()), 0.4f, 1e-3f);
    EXPECT_EQ(second->Velocity(), Vector3());
}

struct CatchCase {
    std::string Name;
    bool CatchBySegments;
};

// Takes the parameter through WithParamInterface because the fixture already derives from a test
// class, and TestWithParam would bring in a second one.
class RopeStickCatchTest : public RopeStickSystemTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(RopeStickCatchTest, OnlyOtherAttachersTakeASegmentAndOnlyWhenAllowed) {
    const bool allowed = GetParam().CatchBySegments;
    RopeStickSystem* stick = MakeStick(allowed);
    engine::GameObject* other = Box("Other", {0, -1, 0}, {0.2f, 0.2f, 0.2f});
    auto* stranger = AddConfigured<Attacher>(other, [&](Attacher& a) { a.Rigid.Reset(LevelBody(other)); });
    Frame();
    AttachPlace* place = stick->Parts()[1]->GetAttachPlace();
    EXPECT_EQ(place->IsEnabl, allowed);
    // Tried before the stranger, while the place is still free, so the refusal cannot come from
    // the place being taken. It holds with catching on as well as off.
    EXPECT_FALSE(ownAttacher->TryAttach(place, true, false));
    // The stranger is outside the stick's hierarchy, so the switch alone decides whether it gets
    // the place.
    EXPECT_EQ(stranger->TryAttach(place, false, false), allowed);
}

INSTANTIATE_TEST_SUITE_P(Switch, RopeStickCatchTest,
                         ::testing::Values(CatchCase{"CatchOff", false}, CatchCase{"CatchOn", true}),
                         [](const auto& tested) { return tested.param.Name; });

}  // namespace
}  // namespace InputTest
