/*
 * Exercises raycasts, linecasts and overlap queries against small scenes whose distances can be
 * worked out by hand. Most tests place colliders with the fixture's builders and query at once
 * without stepping, so they also show that a query does not wait for a simulation step. Results
 * are checked by collider identity, distance, order or count. The mesh tests go further and follow
 * a hit back to the texture coordinates of the triangle it struck.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

using QueriesTest = PhysicsScene;

TEST_F(QueriesTest, RaycastFindsTheNearestColliderWithPointNormalAndDistance) {
    GameObject* near = Box("near", {0, 0, 5});
    Box("far", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    // The unit box at z = 5 starts at 5 - 0.5 = 4.5, and the normal points back toward the ray's
    // origin.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    EXPECT_EQ(hit.GetTransform(), &near->GetTransform());
    // A maximum distance of 4 ends short of the face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
}

TEST_F(QueriesTest, QueriesSeeObjectsAddedAndMovedThisFrame) {
    GameObject* box = Box("box", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    box->GetTransform().SetPosition({0, 0, 8});
    // No step runs between the move and this ray, so the query itself has to pick up the new
    // position: 8 - 0.5 = 7.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST_F(QueriesTest, RaycastAllSortsByDistanceAndKeepsTiesStable) {
    Box("c", {0, 0, 9});
    Box("a", {0, 0, 3});
    Box("b", {0, 0, 6});
    // Two colliders whose faces the ray meets at the same distance.
    Box("tieLeft", {-0.4f, 0, 12}, {1, 1, 1});
    // The left box spans x from -0.9 to 0.1 and the right one from -0.1 to 0.9, so a ray along x =
    // 0 enters both at z = 11.5.
    Box("tieRight", {0.4f, 0, 12}, {1, 1, 1});
    std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 5u);
    std::vector<std::string> names;
    for (auto& hit : hits) names.push_back(hit.collider->GetGameObject().Name());
    // Only the first three names are fixed. Which tied box comes first is left open; the loop
    // below just demands the same order on each run.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(hits[3].distance, hits[4].distance);
    for (int run = 0; run < 5; ++run) {
        std::vector<RaycastHit> again;
        Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), again);
        ASSERT_EQ(again.size(), hits.size());
        for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(again[i].collider, hits[i].collider);
    }
}

TEST_F(QueriesTest, LayerMasksAndTheTriggerRuleFilterHits) {
    GameObject* trigger = Box("trigger", {0, 0, 2});
    trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* hidden = Box("hidden", {0, 0, 4});
    hidden->SetLayer(5);
    GameObject* solid = Box("solid", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "trigger");  // triggers are hit by default
    // The mask ~0 accepts every layer, so only the trigger rule removes a hit here and the next
    // box along the ray answers.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, ~0, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "hidden");
    // Clearing bit 5 also drops the box on layer 5, leaving the solid one at z = 6.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, ~(1 << 5), QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider, solid->GetComponent<Collider>());
    // A mask with bit 5 alone keeps one of the three boxes on the ray.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Physics::Infinity, 1 << 5).size(), 1u);
}

TEST_F(QueriesTest, RaycastReportsTheChildColliderOfACompoundBody) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<BoxCollider>();
    FloatingBody(root);
    GameObject* arm = GameObject::Create("arm", &root->GetTransform());
    arm->GetTransform().SetLocalPosition({3, 0, 0});
    arm->AddComponent<SphereCollider>();
    RaycastHit hit;
    // At x = 3 the ray passes well clear of the root's box, which the hit could otherwise be
    // confused with. It meets the arm's sphere at z = -0.5, 4.5 from its start.
    ASSERT_TRUE(Physics::Raycast({3, 0, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, arm->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, root->GetComponent<Rigidbody>());
    // A hit on a collider that belongs to a body gives the body's transform, not the child's. In
    // the first test, where there is no body, it is the collider's own.
    EXPECT_EQ(hit.GetTransform(), &root->GetTransform());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(QueriesTest, LinecastStopsAtItsEnd) {
    Box("box", {0, 0, 5});
    RaycastHit hit;
    // The segment ends at z = 4, before the near face at 4.5; the next one ends at 6 and crosses
    // it.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 6}, hit));
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
}

TEST_F(QueriesTest, OverlapsFindTouchingCollidersByMask) {
    GameObject* a = Ball("a", {0, 0, 0}, 0.5f);
    GameObject* b = Box("b", {2, 0, 0});
    b->SetLayer(2);
    Box("far", {10, 0, 0});
    // The sphere covers x from 0 to 2. The ball reaches to 0.5 and the box starts at 1.5, so both
    // overlap while the box at 10 does not.
    std::vector<Collider*> found = Physics::OverlapSphere({1, 0, 0}, 1.0f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 0}, 1.0f, ~(1 << 2)), std::vector<Collider*>{a->GetComponent<Collider>()});
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, 0}, 1.0f).empty());
    found = Physics::OverlapBox({2, 0, 0}, {0.1f, 0.1f, 0.1f});
    EXPECT_EQ(found, std::vector<Collider*>{b->GetComponent<Collider>()});
    // A thin box turned 90 degrees about z reaches up to the ball.
    found = Physics::OverlapBox({0, 2, 0}, {2, 0.1f, 0.1f}, Quaternion::Euler(0, 0, 90));
    // The sizes are half extents: the 2 along x turns onto y and covers 0 to 4, which takes in the
    // ball's top at 0.5. Unturned, the box would stay near y = 2 and miss. Its half width of 0.1
    // keeps it away from b, which starts at x = 1.5.
    EXPECT_EQ(found, std::vector<Collider*>{a->GetComponent<Collider>()});
}

TEST_F(QueriesTest, MeshHitsCarryTextureCoordinates) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->uv2 = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    GameObject* quad = GameObject::Create("quad");
    quad->GetTransform().SetPosition({0, 0, 3});
    quad->GetTransform().SetLocalScale({2, 2, 1});
    quad->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    RaycastHit hit;
    // Scale 2 stretches the quad to -2..2, so the ray at (1, -1) lands at (0.5, -0.5) in mesh
    // space. That gives u = (0.5 + 1) / 2 = 0.75 and v = 0.25; the second set is twice as large,
    // hence 1.5.
    ASSERT_TRUE(Physics::Raycast({1, -1, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord2.x, 1.5f, 1e-4f);
}

// A scene file names a primitive: the collider takes its triangles, and hits read both
// coordinate sets, the second the same unwrap as the first.
TEST_F(QueriesTest, AMeshNamedInATemplateIsThePrimitivesTrianglesWithBothCoordinateSets) {
    Assets::Mount("Test/NamedMesh", R"({"objects": [{"id": 1, "name": "ball", "transform": {"position": [0, 0, 5],
        "scale": [2, 2, 2]}, "components": [{"type": "MeshCollider", "id": 2, "fields": {"sharedMesh": "Sphere"}}]}]})");
    GameObject* ball = Instantiate("Test/NamedMesh");
    // Cleared before the assertions, because a failed ASSERT returns from the test and would leave
    // the mount for later tests. The instantiated object is expected to keep its mesh without it.
    Assets::ClearMounts();
    ASSERT_NE(ball, nullptr);
    auto* collider = ball->GetComponent<MeshCollider>();
    ASSERT_NE(collider->SharedMesh(), nullptr);
    EXPECT_GT(collider->SharedMesh()->TriangleCount(), 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0.3f, 0.2f, 0}, {0.3f, 0.2f, 50}, hit));
    EXPECT_EQ(hit.collider, collider);
    EXPECT_GE(hit.triangleIndex, 0);
    EXPECT_GT(hit.textureCoord2.x, 0);
    EXPECT_EQ(hit.textureCoord2, hit.textureCoord);
}

TEST_F(QueriesTest, ABoxOverlapIntoTheCallersListClearsItFirst) {
    GameObject* a = Box("a", {0, 0, 0});
    Box("b", {5, 0, 0});
    // Three null entries, and on the second run the previous result, stand for stale content that
    // must not survive. The call returns the number found.
    std::vector<Collider*> found{nullptr, nullptr, nullptr};
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, found), 1);
        EXPECT_EQ(found, std::vector<Collider*>{a->GetComponent<Collider>()});
    }
    EXPECT_EQ(Physics::OverlapBox({0, 9, 0}, {0.5f, 0.5f, 0.5f}, found), 0);
    EXPECT_TRUE(found.empty());
}

TEST_F(QueriesTest, ColliderBoundsAndClosestPoint) {
    GameObject* box = Box("box", {1, 2, 3}, {2, 4, 6});
    auto* collider = box->GetComponent<BoxCollider>();
    const Bounds bounds = collider->GetBounds();
    // Half of size {2, 4, 6} around {1, 2, 3} gives a minimum x of 1 - 1 = 0 and a maximum z of 3
    // + 3 = 6.
    EXPECT_NEAR(bounds.Min().x, 0, 1e-3f);
    EXPECT_NEAR(bounds.Max().z, 6, 1e-3f);
    const Vector3 closest = collider->ClosestPoint({10, 2, 3});
    // Only x lies outside the box, so it is pulled to the face at 2 while y stays. A point inside,
    // as checked below, comes back unchanged.
    EXPECT_NEAR(closest.x, 2, 1e-3f);
    EXPECT_NEAR(closest.y, 2, 1e-3f);
    EXPECT_EQ(collider->ClosestPoint({1, 2, 3}), Vector3(1, 2, 3));
    collider->SetSize({1, 1, 1});
    // The new size shows in the bounds without a step: 1 + 0.5 = 1.5.
    EXPECT_NEAR(collider->GetBounds().Max().x, 1.5f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
