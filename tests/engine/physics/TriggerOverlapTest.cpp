// Triggers hear overlaps found by overlap tests (no contact points), and shapes that change size
// or scale keep their place in the simulation.

#include <memory>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

enum class Shape { Box, Ball, Capsule };

// One row of the table below. The name becomes the suffix of the generated test name, so it has to
// be unique and made of letters, digits or underscores.
struct OverlapCase {
    const char* name;
    Shape sensor;
    Vector3 at;
    bool overlaps;
};

class TriggerOverlapTest : public PhysicsScene {
protected:
    /// A kinematic trigger of unit size (box 1, ball and capsule of radius 0.5, capsule 2 tall).
    GameObject* Sensor(Shape shape, Vector3 at) {
        GameObject* object = GameObject::Create("sensor");
        object->GetTransform().SetPosition(at);
        // One branch runs for each value of Shape. A new value without a branch would leave this
        // null and crash at SetIsTrigger.
        Collider* collider = nullptr;
        if (shape == Shape::Box) collider = object->AddComponent<BoxCollider>();
        if (shape == Shape::Ball) collider = object->AddComponent<SphereCollider>();
        if (shape == Shape::Capsule) {
            auto* capsule = object->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.5f);
            // The height includes the round caps: a capsule at y = 2.6 ends at 1.6, clear of the
            // sheet's edge at 1.
            capsule->SetHeight(2);
            collider = capsule;
        }
        collider->SetIsTrigger(true);
        // Kinematic, so gravity does not carry the sensor away from the place under test.
        object->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return object;
    }

    /// A static triangle mesh: a 2x2 square in the plane z = 0, centred on the origin.
    GameObject* Sheet() {
        auto mesh = std::make_shared<CollisionMesh>();
        mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        GameObject* sheet = GameObject::Create("sheet");
        // No Rigidbody is added, so the sheet is static and the sensor supplies the body in the
        // pair.
        sheet->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
        return sheet;
    }
};

class TriggerAgainstMeshTest : public TriggerOverlapTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(TriggerAgainstMeshTest, EntersOnlyWhereTheShapesMeet) {
    const OverlapCase& c = GetParam();
    Sheet();
    // The log sits on the sensor, so events name the sheet. It has to be attached before the first
    // step, which reports the enter.
    auto* log = Sensor(c.sensor, c.at)->AddComponent<ContactLog>();
    Step(2);
    EXPECT_EQ(log->Count("TriggerEnter:sheet"), c.overlaps ? 1 : 0);
    // Of the two steps the first gives the enter and the second the stay, hence one of each.
    EXPECT_EQ(log->Count("TriggerStay:sheet"), c.overlaps ? 1 : 0);
}

// The cases sit just either side of contact. A unit box at x = 1.6 starts at 1.1, past the edge at
// 1, while at 1.4 it starts at 0.9 and overlaps. The ball beside the corner is 0.4 away on both
// axes: its bounding box overlaps the sheet, but the true distance of about 0.57 exceeds the
// radius 0.5, so only an exact shape test gets it right.
INSTANTIATE_TEST_SUITE_P(Cases, TriggerAgainstMeshTest,
                         ::testing::Values(OverlapCase{"BoxCrossing", Shape::Box, {0, 0, 0.4f}, true},
                                           OverlapCase{"BoxInFront", Shape::Box, {0, 0, -0.6f}, false},
                                           OverlapCase{"BoxBeyondTheEdge", Shape::Box, {1.6f, 0, 0}, false},
                                           OverlapCase{"BoxOverTheEdge", Shape::Box, {1.4f, 0, 0}, true},
                                           OverlapCase{"BallCrossing", Shape::Ball, {0.5f, 0.5f, 0.45f}, true},
                                           OverlapCase{"BallInFront", Shape::Ball, {0, 0, -0.55f}, false},
                                           OverlapCase{"BallBesideTheCorner", Shape::Ball, {1.4f, 1.4f, 0}, false},
                                           OverlapCase{"CapsuleCrossing", Shape::Capsule, {0, 1.9f, 0.3f}, true},
                                           OverlapCase{"CapsuleAbove", Shape::Capsule, {0, 2.6f, 0}, false}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(TriggerOverlapTest, ATriggerOverlappingOneChildOfABodyNamesThatChild) {
    GameObject* body = GameObject::Create("body");
    FloatingBody(body);
    for (float x : {-2.0f, 2.0f}) {
        GameObject* child = Box(x < 0 ? "left" : "right", {x, 0, 0});
        // Passing true keeps the child's world position. The boxes have no body of their own and
        // become shapes of the parent's.
        child->GetTransform().SetParent(&body->GetTransform(), true);
    }
    // The ball covers x from 2.1 to 3.1 and meets the right box, which spans 1.5 to 2.5. The event
    // must name that child, not the object holding the body.
    auto* log = Sensor(Shape::Ball, {2.6f, 0, 0})->AddComponent<ContactLog>();
    Step(2);
    EXPECT_EQ(log->Count("TriggerEnter:right"), 1);
    EXPECT_EQ(log->Count("TriggerEnter:left"), 0);
}

TEST_F(TriggerOverlapTest, ATriggerGrowingAndShrinkingKeepsOneOverlap) {
    GameObject* zone = Sensor(Shape::Box, {0, 0, 0});
    auto* box = zone->GetComponent<BoxCollider>();
    auto* log = zone->AddComponent<ContactLog>();
    Ball("ball", {2, 0, 0}, 0.25f);
    // The zone reaches out toward the ball step by step, then draws back.
    for (int i = 1; i <= 40; ++i) {
        box->SetSize({1 + 0.1f * i, 1, 1});
        // Moving the centre by half the growth keeps the left face at -0.5 while the right face
        // advances to 0.5 + 0.1 * i. It passes the ball's near side at 1.75 when i is 13.
        box->SetCenter({0.05f * i, 0, 0});
        Step();
    }
    // One enter and no exit show that resizing updates the shape without dropping the overlap. A
    // shape removed and added again on each change would repeat the enter.
    EXPECT_EQ(log->Count("TriggerEnter:ball"), 1);
    EXPECT_EQ(log->Count("TriggerExit:ball"), 0);
    const int stays = log->Count("TriggerStay:ball");
    // From i = 14 to 40 there are about 27 steps of continued overlap, so 10 leaves a wide margin.
    EXPECT_GT(stays, 10);
    box->SetSize({1, 1, 1});
    box->SetCenter({0, 0, 0});
    Step();
    // The right face is back at 0.5, far from the ball, and a single step is enough to report the
    // exit.
    EXPECT_EQ(log->events.back(), "TriggerExit:ball");
}

TEST_F(TriggerOverlapTest, ABodysShapesFollowItsScale) {
    GameObject* ball = Ball("ball", {0, 0, 0}, 0.5f);
    FloatingBody(ball);
    Step();
    std::vector<Collider*> found;
    // The query covers y from 1.1 to 1.3. The ball's top is at 0.5 now and at 1.5 once scaled by
    // 3, so only the larger shape is found.
    Physics::OverlapSphere({0, 1.2f, 0}, 0.1f, found);
    EXPECT_TRUE(found.empty());
    ball->GetTransform().SetLocalScale({3, 3, 3});
    Step();
    Physics::OverlapSphere({0, 1.2f, 0}, 0.1f, found);
    EXPECT_EQ(found, std::vector<Collider*>{ball->GetComponent<Collider>()});
    EXPECT_NEAR(ball->GetComponent<Collider>()->GetBounds().Size().x, 3, 0.01f);
}

}  // namespace
}  // namespace engine::testing
