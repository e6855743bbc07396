/*
 * Tests the first-generation drag handlers by pressing, moving and releasing a simulated pointer
 * over a box with a rigid body. A press travels from the input system through the event system's
 * module and the camera's raycaster to the handler, which then moves its body toward the pointer
 * frame by frame. The tests cover the speed rule, the constraints set during and after a drag, the
 * click event, and the variants that lock an axis or weaken with distance.
 */
#include "game/mechanisms/input/DragHandler.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/ui/ColliderRaycaster.h"
#include "game/mechanisms/input/InputModuleV2.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {
namespace {

using engine::RigidbodyConstraints;
using engine::Vector3;

/// First-generation handlers react to presses the event system sees on their own object.
class DragHandlerTest : public InputScene {
protected:
    DragHandlerTest() {
        // The base constructor has already made the main camera, so the raycaster can be added
        // here. Presses need both this raycaster and the input module below to reach a handler.
        mainCamera->GetGameObject().AddComponent<engine::ColliderRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<InputModuleV2>();
    }
    template <class T = DragHandler, class Configure>
    T* MakeHandler(Vector3 at, Configure configure) {
        engine::GameObject* object = Box("handle", at, {0.5f, 0.5f, 0.5f});
        engine::Rigidbody* body = LevelBody(object);
        return AddConfigured<T>(object, [&](T& h) {
            // The body is set before the caller's configure runs, so a test may still replace it,
            // and both happen before the handler wakes.
            h.Rigid.Reset(body);
            configure(h);
        });
    }
};

TEST_F(DragHandlerTest, MovesAtMostSpeedTimesOneLessDragInTheStartPlane) {
    DragHandler* handler = MakeHandler({0, 0, 0.5f}, [](DragHandler&) {});
    Frame();
    EXPECT_TRUE(handler->GetComponent<engine::Collider>()->IsTrigger());
    Press({0, 0, 0.5f});
    ASSERT_TRUE(handler->IsDrag());
    EXPECT_EQ(handler->Rigid->Constraints(), RigidbodyConstraints::FreezeAll);
    handler->SetDrag(0.5f);
    MoveTo({2, 2, 0.5f});
    Frame(100);
    const Vector3 p = handler->Rigid->Position();
    EXPECT_NEAR(p.z, 0.5f, 1e-4f);
    // One second at drag 0.5 covers 5 * (1 - 0.5) = 2.5 units. The target is about 2.83 units
    // away, so the body is still on its way and the distance shows its speed.
    EXPECT_NEAR(std::hypot(p.x, p.y), 2.5f, 0.05f);
    Release();
    EXPECT_FALSE(handler->IsDrag());
    EXPECT_EQ(handler->Rigid->Constraints(), RigidbodyConstraints::FreezePositionZ |
                                                 RigidbodyConstraints::FreezeRotationX |
                                                 RigidbodyConstraints::FreezeRotationY);
    Press(p);
    // A new press clears the drag of 0.5 set during the previous one.
    EXPECT_FLOAT_EQ(handler->Drag, 0);
    Release();
}

// Pressed and held still, the body stays where it was: no lurch toward an earlier target.
TEST_F(DragHandlerTest, APressHoldsTheBodyWhereItStandsUntilThePointerMoves) {
    // The handler stands away from the origin, so a target left at zero would show up as movement.
    DragHandler* handler = MakeHandler({2, 1, 0}, [](DragHandler&) {});
    Frame();
    Press({2, 1, 0});
    Frame(5);
    EXPECT_NEAR(Vector3::Distance(handler->Rigid->Position(), {2, 1, 0}), 0, 1e-4f);
    Release();
}

TEST_F(DragHandlerTest, APressOnADisabledHandlerRaisesOnClickAndAListenerMayLetItDrag) {
    DragHandler* handler = MakeHandler({0, 0, 0}, [](DragHandler& h) { h.enable = false; });
    int clicks = 0;
    handler->OnClick.AddListener([&] { ++clicks; });
    Frame();
    Click({0, 0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(handler->IsDrag());
    // The listener enables the handler from inside OnClick, and the same press must then start a
    // drag. The handler therefore has to look at its enable state after raising the event, not
    // before.
    handler->OnClick.AddListener([&] { handler->SetEnable(true); });
    Press({0, 0, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(handler->IsDrag());
    Release();
}

TEST_F(DragHandlerTest, APhysicsHandlerLockedInYKeepsItsTargetYAndFreezesYAndZ) {
    for (bool freeRotation : {false, true}) {
        auto* handler = MakeHandler<DragHandlerPhys>({0, 0, 0}, [&](DragHandlerPhys& h) {
            h.LockY = true;
            h.FreeRotation = freeRotation;
            h.Speed = 20;
        });
        Frame();
        Press({0, 0, 0});
        const RigidbodyConstraints frozen = handler->Rigid->Constraints();
        // Y is frozen only when rotation is not free. With free rotation the body could move in y,
        // so the check below relies on the target keeping its y while the pointer goes up to 2.
        EXPECT_EQ((frozen & RigidbodyConstraints::FreezePositionY) != RigidbodyConstraints::None, !freeRotation);
        EXPECT_NE(frozen & RigidbodyConstraints::FreezePositionZ, RigidbodyConstraints::None);
        MoveTo({1, 2, 0});
        Frame(30);
        EXPECT_NEAR(handler->Rigid->Position().y, 0, 0.01f);
        EXPECT_GT(handler->Rigid->Position().x, 0.1f);
        Release();
        world.Destroy(&handler->GetGameObject());
        Frame();
    }
}

TEST_F(DragHandlerTest, AHandlerWithPowerStopsWhereItsDragReachesItsMaximum) {
    auto* handler = MakeHandler<DragHandlerWithPower>({-2, 0, 0}, [](DragHandlerWithPower& h) {
        h.DragMin = 0;
        h.DragMax = 1;
        h.MaxDistance = 2;
        h.Speed = 10;
    });
    Frame();
    Press({-2, 0, 0});
    MoveTo({2.5f, 0, 0});
    Frame(200);
    // The drag reaches 1 at 2 units from the start, leaving a speed of 10 * (1 - 1) = 0. From -2
    // the body therefore stops at 0, though the pointer waits at 2.5.
    EXPECT_NEAR(handler->Rigid->Position().x, 0, 0.05f);
    Release();
}

TEST_F(DragHandlerTest, APressTheEventSystemGivesAnotherObjectIsIgnored) {
    DragHandler* handler = MakeHandler({0, 0, 0}, [](DragHandler&) {});
    // The event system sees a cover the pointer colliders do not (layer 2).
    mainCamera->GetComponent<engine::ColliderRaycaster>()->SetEventMask(~0);
    // The camera looks along +z from z = -10, so the cover at z = -1 is hit before the handler at
    // z = 0 and takes the press.
    Box("cover", {0, 0, -1}, {2, 2, 0.2f})->SetLayer(2);
    int clicks = 0;
    handler->OnClick.AddListener([&] { ++clicks; });
    Frame();
    Click({0, 0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(handler->IsDrag());
}

}  // namespace
}  // namespace InputTest
