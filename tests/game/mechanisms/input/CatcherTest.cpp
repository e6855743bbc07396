/*
 * Checks how catchers, hooks, an attach sphere and a hanging claw react to being dragged, let go
 * and latched. AddConfigured sets the serialised fields while the object is inactive, so a
 * component wakes with its references in place. The hook test drives the pointer through Press,
 * MoveTo and Release, while others call TryStartDrag or TryAttach directly. World time advances
 * 0.01 s a frame, and Press and Release each run one frame themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanisms/input/GameSceneCatcher.h"
#include "game/mechanisms/input/GameSceneCatcherHangMove.h"
#include "tests/game/mechanisms/input/AttachScene.h"

namespace InputTest {
namespace {

using engine::Vector3;

class CatcherTest : public AttachScene {};

TEST_F(CatcherTest, ACatcherWhoseHandleStartsInactiveStartsUndraggableInItsNoDragLook) {
    for (bool handleActive : {true, false}) {
        Hook hook = MakeHook("claw", {0, 0, 0});
        // The handle goes inactive before the catcher is built, because the expectations below run
        // with no frame in between: the catcher must take the handle's state as it wakes.
        if (!handleActive) hook.object->SetActive(false);
        auto* render = hook.object->AddComponent<engine::MeshRenderer>();
        auto drag = std::make_shared<engine::Material>("Unlit", engine::Color::Green());
        auto noDrag = std::make_shared<engine::Material>("Unlit", engine::Color::Gray());
        engine::GameObject* root = engine::GameObject::Create("catcher");
        auto* catcher = AddConfigured<GameSceneCatcher>(root, [&](GameSceneCatcher& c) {
            SetField(c, "_render", render);
            SetField(c, "_dragMat", drag);
            SetField(c, "_noDragMat", noDrag);
            SetField(c, "_dragHandler", hook.drag);
            SetField(c, "_attacher", hook.attacher);
        });
        EXPECT_EQ(hook.drag->IsEnable, handleActive);
        EXPECT_EQ(render->SharedMaterials().front(), handleActive ? drag : noDrag);
        EXPECT_EQ(catcher->Model(), hook.object);
        // Both passes build at the origin, so the pair is destroyed and a frame run before the
        // next pair takes its place.
        world.Destroy(root);
        world.Destroy(hook.object);
        Frame();
    }
}

TEST_F(CatcherTest, ACatcherPullsWithItsMovePowerRaisedByExtraPower) {
    Hook hook = MakeHook("claw", {0, 0, 0});
    auto* catcher = AddConfigured<GameSceneCatcher>(hook.object, [&](GameSceneCatcher& c) {
        SetField(c, "_dragHandler", hook.drag);
        SetField(c, "_attacher", hook.attacher);
    });
    Frame();
    EXPECT_FLOAT_EQ(hook.drag->GetDraggableModifier(), 5);
    catcher->SetExtraMultiplyMovePower(0.5f);
    catcher->SetExtraMultiplyMovePower(0.5f);
    // The extras add up before they multiply: 5 * (1 + 0.5 + 0.5) = 10. Compounding them would
    // give 5 * 1.5 * 1.5 = 11.25.
    EXPECT_FLOAT_EQ(hook.drag->GetDraggableModifier(), 10);
}

TEST_F(CatcherTest, AHookDraggedOntoAPlaceLatchesThere) {
    Hook hook = MakeHook("hook", {0, 0, 0});
    AddConfigured<GameSceneHook>(hook.object, [&](GameSceneHook& h) {
        SetField(h, "_dragHandler", hook.drag);
        SetField(h, "_attacher", hook.attacher);
    });
    AttachPlaceV2* place = MakePlace("place", {1.5f, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(hook.drag->GetDraggableModifier(), 5);
    Press({0, 0, 0});
    MoveTo({1.5f, -0.5f, 0});  // the body is held half a unit above the finger
    Frame(60);
    // Latching happens on letting go, so the place is checked right after the single frame that
    // Release runs.
    Release();
    EXPECT_EQ(hook.attacher->AttachPlace(), place);
    // Another 0.3 s lets the latched body settle; the distance check leaves 0.05 units for what
    // remains.
    Frame(30);
    EXPECT_LT((hook.body->Position() - Vector3(1.5f, 0, 0)).Magnitude(), 0.05f);
}

TEST_F(CatcherTest, AnAttachSphereIsDraggableOnlyWithNoDragSet) {
    for (bool noDrag : {false, true}) {
        Hook sphere = MakeHook("sphere", {0, 0, 0});
        AddConfigured<GameSceneAttachSphere>(sphere.object, [&](GameSceneAttachSphere& s) {
            SetField(s, "_drag", sphere.drag);
            SetField(s, "_noDrag", noDrag);
        });
        Frame();
        // The start is accepted when _noDrag is true and refused when it is false, so the expected
        // value is the flag itself and not its negation.
        EXPECT_EQ(sphere.drag->TryStartDrag(), noDrag);
        world.Destroy(sphere.object);
        Frame();
    }
}

class HangingClawTest : public AttachScene {
protected:
    struct Claw {
        Hook hook;
        engine::Transform* left;
        engine::Transform* right;
        engine::Animator* idle;
        GameSceneCatcherHangMove* move;
    };
    Claw MakeClaw() {
        Hook hook = MakeHook("claw", {0, 0, 0});
        // The halves are children of the hook object, so their positions are local and stay
        // comparable wherever the claw is pulled.
        auto half = [&](const char* name, float x) {
            engine::GameObject* object = engine::GameObject::Create(name, &hook.object->GetTransform());
            object->GetTransform().SetLocalPosition({x, 0, 0});
            return &object->GetTransform();
        };
        engine::Transform* left = half("left", -0.3f);
        engine::Transform* right = half("right", 0.3f);
        auto* idle = hook.object->AddComponent<engine::Animator>();
        auto* move = AddConfigured<GameSceneCatcherHangMove>(hook.object, [&](GameSceneCatcherHangMove& m) {
            SetField(m, "_animator", idle);
            SetField(m, "_attacher", hook.attacher);
            SetField(m, "_left", left);
            SetField(m, "_right", right);
            // Each half has 0.2 units to slide inward, from -0.3 to -0.1 and from 0.3 to 0.1, in a
            // move time of 1 s.
            SetField(m, "_activatePlaceLeft", Vector3(-0.1f, 0, 0));
            SetField(m, "_activatePlaceRight", Vector3(0.1f, 0, 0));
            SetField(m, "_moveTime", 1.0f);
            // The delays add up for the right half: it waits 1 + 0.5 = 1.5 s, while the left half
            // waits 1 s.
            SetField(m, "_delayBoth", 1.0f);
            SetField(m, "_delayRight", 0.5f);
        });
        return {hook, left, right, idle, move};
    }
};

TEST_F(HangingClawTest, LatchedHalvesSlideAfterTheirDelaysAndArriveAfterTheirMoveTime) {
    Claw claw = MakeClaw();
    AttachPlaceV2* place = MakePlace("place", {0, 0.5f, 0});
    // Latching directly, without a drag, is enough to switch the idle animator off, and it does so
    // before any frame runs.
    ASSERT_TRUE(claw.hook.attacher->TryAttach(place, true));
    EXPECT_FALSE(claw.idle->Enabled());
    // Frame time 0.01 s: the left half starts at 1 s, the right half at 1.5 s.
    Frame(98);
    // At 0.98 s the left half still stands at its start; five frames later, at 1.03 s, it must
    // have moved.
    EXPECT_FLOAT_EQ(claw.left->LocalPosition().x, -0.3f);
    Frame(5);
    EXPECT_GT(claw.left->LocalPosition().x, -0.3f);
    Frame(45);
    // At 1.48 s the right half is still waiting; at 1.53 s it must be under way.
    EXPECT_FLOAT_EQ(claw.right->LocalPosition().x, 0.3f);
    Frame(5);
    EXPECT_LT(claw.right->LocalPosition().x, 0.3f);
    Frame(50);  // 2.03 s: the left half is there
    EXPECT_NEAR(claw.left->LocalPosition().x, -0.1f, 1e-4f);
    Frame(50);
    // At 2.53 s the right half is there too, having started at 1.5 s and moved for 1 s.
    EXPECT_NEAR(claw.right->LocalPosition().x, 0.1f, 1e-4f);
}

TEST_F(HangingClawTest, AReleaseWithoutACatchHandsTheClawBackToItsIdleAnimation) {
    Claw claw = MakeClaw();
    Frame();
    ASSERT_TRUE(claw.hook.drag->TryStartDrag());
    EXPECT_FALSE(claw.idle->Enabled());
    EXPECT_TRUE(claw.move->IsDriven());
    // No place was caught, so ending the drag must undo both effects of its start within the call
    // itself, with no frame needed.
    claw.hook.drag->TryEndDrag();
    EXPECT_TRUE(claw.idle->Enabled());
    EXPECT_FALSE(claw.move->IsDriven());
}

}  // namespace
}  // namespace InputTest
