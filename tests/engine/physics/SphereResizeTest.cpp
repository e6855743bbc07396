// A static sphere trigger resized every step: its shape changes in place and what it no longer
// holds exits, once.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

class SphereResizeTest : public PhysicsScene {};

TEST_F(SphereResizeTest, AShrinkingZoneLetsGoOfWhatItNoLongerHoldsAndSeesWhatItGrowsOver) {
    GameObject* zone = Ball("zone", {}, 3);
    auto* sphere = zone->GetComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    auto* log = zone->AddComponent<ContactLog>();
    GameObject* part = Box("part", {2, 0, 0}, {0.4f, 0.4f, 0.4f});
    part->GetComponent<BoxCollider>()->SetIsTrigger(true);
    part->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Step(2);
    ASSERT_EQ(log->events.front(), "TriggerEnter:part");
    log->events.clear();
    for (float radius = 3; radius > 1; radius -= 0.1f) {
        sphere->SetRadius(radius);
        Step();
    }
    EXPECT_EQ(log->Count("TriggerExit:part"), 1);
    EXPECT_EQ(log->Count("TriggerEnter:part"), 0);
    // Queries see the new size at once.
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 10));
    EXPECT_NEAR(hit.point.x, -sphere->Radius(), 0.05f);
    log->events.clear();
    sphere->SetRadius(3);
    Step();
    EXPECT_EQ(log->events.front(), "TriggerEnter:part");
}

}  // namespace
}  // namespace engine::testing
