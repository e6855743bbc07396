// The simulation takes only the transforms that report a move: each kind of collider and body
// must still follow its own transform and its ancestors', whoever moved them.

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

using MovedTransformsTest = PhysicsScene;

/// What a ray along +z from `origin` meets first, or null.
Collider* HitFrom(Vector3 origin) {
    RaycastHit hit;
    return Physics::Raycast(origin, {0, 0, 1}, hit) ? hit.collider : nullptr;
}

TEST_F(MovedTransformsTest, CollidersAndBodiesFollowTheirTransformsAndTheirAncestors) {
    // A static box under an object without physics of its own.
    GameObject* holder = GameObject::Create("holder");
    GameObject* wall = Box("wall", {0, 0, 5});
    wall->GetTransform().SetParent(&holder->GetTransform());
    // A body whose collider sits on a child object.
    GameObject* carrier = GameObject::Create("carrier");
    carrier->GetTransform().SetPosition({10, 0, 5});
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* part = Box("part", {10, 0, 5});
    part->GetTransform().SetParent(&carrier->GetTransform());
    // A body under a moved parent.
    GameObject* shelf = GameObject::Create("shelf");
    GameObject* crate = Box("crate", {20, 0, 5});
    FloatingBody(crate);
    crate->GetTransform().SetParent(&shelf->GetTransform());
    Step();
    ASSERT_EQ(HitFrom({0, 0, 0}), wall->GetComponent<Collider>());
    ASSERT_EQ(HitFrom({10, 0, 0}), part->GetComponent<Collider>());
    ASSERT_EQ(HitFrom({20, 0, 0}), crate->GetComponent<Collider>());

    holder->GetTransform().SetPosition({0, 3, 0});
    part->GetTransform().SetLocalPosition({0, 3, 0});
    shelf->GetTransform().SetPosition({0, 3, 0});
    Step();
    for (float x : {0.0f, 10.0f, 20.0f}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(HitFrom({x, 0, 0}), nullptr);
    }
    EXPECT_EQ(HitFrom({0, 3, 0}), wall->GetComponent<Collider>());
    EXPECT_EQ(HitFrom({10, 3, 0}), part->GetComponent<Collider>());
    EXPECT_EQ(HitFrom({20, 3, 0}), crate->GetComponent<Collider>());
}

TEST_F(MovedTransformsTest, ATriggerOnAFallingBodyFallsWithIt) {
    GameObject* drop = Ball("drop", {0, 0, 5});
    drop->GetComponent<Collider>()->SetIsTrigger(true);
    drop->AddComponent<Rigidbody>();
    Step(80);
    const float y = drop->GetTransform().Position().y;
    ASSERT_LT(y, -2);
    EXPECT_EQ(HitFrom({0, 0, 0}), nullptr);
    EXPECT_EQ(HitFrom({0, y, 0}), drop->GetComponent<Collider>());
}

TEST_F(MovedTransformsTest, AMovedObjectDestroyedBeforeTheStepIsForgotten) {
    GameObject* gone = Box("gone", {0, 0, 5});
    GameObject* kept = Box("kept", {5, 0, 5});
    Step();
    gone->GetTransform().SetPosition({0, 2, 5});
    kept->GetTransform().SetPosition({5, 2, 5});
    DestroyImmediate(gone);
    Step();
    EXPECT_EQ(HitFrom({0, 2, 0}), nullptr);
    EXPECT_EQ(HitFrom({5, 2, 0}), kept->GetComponent<Collider>());
}

class ReplacementTransform : public Transform {};

TEST_F(MovedTransformsTest, AReplacedTransformKeepsTheMoveNotYetTaken) {
    GameObject* box = Box("box", {0, 0, 5});
    Step();
    box->GetTransform().SetPosition({0, 2, 5});
    box->AddComponent<ReplacementTransform>();
    ASSERT_NE(dynamic_cast<ReplacementTransform*>(&box->GetTransform()), nullptr);
    Step();
    EXPECT_EQ(HitFrom({0, 2, 0}), box->GetComponent<Collider>());
    box->GetTransform().SetPosition({0, 4, 5});
    Step();
    EXPECT_EQ(HitFrom({0, 4, 0}), box->GetComponent<Collider>());
}

}  // namespace
}  // namespace engine::testing
