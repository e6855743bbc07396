/*
 * Tests the second-generation drag handler together with its limiter and rotation helpers, and the
 * click handlers with delayed follow-ups. A drag is started either directly through TryStartDrag
 * or by pointer input that an ObjectsDragger turns into drag steps. On each step the limiter
 * answers first, then the drag event is raised, then the dragger pulls the body, and the refusal
 * tests depend on that order. The click tests record calls in the shared log and compare its order
 * after set numbers of frames.
 */
#include "game/mechanisms/input/DragHandlerV2.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/mechanisms/input/ClickHandler.h"
#include "game/mechanisms/input/DragLimiter.h"
#include "game/mechanisms/input/DragRotation.h"
#include "game/mechanisms/input/ObjectsDragger.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {
namespace {

using engine::Vector3;
using Strings = std::vector<std::string>;

class DragHandlerV2Test : public InputScene {
protected:
    DragHandlerV2* MakeHandler(Vector3 at, DragLimiter* limiter = nullptr) {
        engine::GameObject* object = Box("handle", at, {0.5f, 0.5f, 0.5f});
        engine::Rigidbody* body = LevelBody(object);
        return AddConfigured<DragHandlerV2>(object, [&](DragHandlerV2& h) {
            SetField(h, "_rigid", body);
            // Without a limiter the field keeps its default, which is the case the drag direction
            // test needs.
            if (limiter) SetField(h, "_limiter", limiter);
        });
    }
};

TEST_F(DragHandlerV2Test, StartsOnTheMouseLayerWithTheIdleDragAndThickensItWhileDragged) {
    DragHandlerV2* handler = MakeHandler({0, 0, 0});
    EXPECT_EQ(handler->GetGameObject().Layer(), static_cast<int>(LayerType::MouseLayer));
    EXPECT_FLOAT_EQ(handler->GetRigidBody()->Drag(), 0.1f);
    EXPECT_TRUE(handler->TryStartDrag());
    EXPECT_FLOAT_EQ(handler->GetRigidBody()->Drag(), 5);
    handler->TryEndDrag();
    EXPECT_FLOAT_EQ(handler->GetRigidBody()->Drag(), 0.1f);
}

TEST_F(DragHandlerV2Test, EnablingAndPowers) {
    DragHandlerV2* handler = MakeHandler({0, 0, 0});
    handler->SetExtraMultiplyMovePower(0.5f);
    handler->SetExtraMultiplyMovePower(0.5f);
    // The two extras are summed: a base of 10 times (1 + 0.5 + 0.5) gives 20.
    EXPECT_FLOAT_EQ(handler->GetDraggableModifier(), 20);
    EXPECT_EQ(handler->GetDraggableOffset(), Vector3(0, 0.5f, 0));

    int ends = 0;
    handler->OnDragEventEnd.AddListener([&] { ++ends; });
    ASSERT_TRUE(handler->TryStartDrag());
    handler->SetEnable(false);
    // Disabling in the middle of a drag ends it and raises the end event. The TryEndDrag further
    // down finds no drag to end, so the count stays at 1.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(handler->TryStartDrag());  // the dragger moves on to the next object
    EXPECT_FALSE(handler->IsDrag);
    handler->SetEnableDrag(true);
    // SetEnableDrag and SetEnable are separate switches: allowing drags does not bring back a
    // handler that was disabled.
    EXPECT_FALSE(handler->IsEnable);
    handler->TryEndDrag();
    EXPECT_EQ(ends, 1);
}

TEST_F(DragHandlerV2Test, WithoutALimiterTheDragDirectionPointsAtTheOrigin) {
    DragHandlerV2* handler = MakeHandler({3, 4, 0});
    ASSERT_TRUE(handler->TryStartDrag());
    ASSERT_TRUE(handler->TryDrag());
    // From (3, 4) the origin is 5 units away, so the unit vector toward it is (-3/5, -4/5).
    EXPECT_NEAR(handler->DragDirection.x, -0.6f, 1e-5f);
    EXPECT_NEAR(handler->DragDirection.y, -0.8f, 1e-5f);
}

TEST_F(DragHandlerV2Test, ARefusedStepPutsTheBodyBackAtTheLastAcceptedPositionWithZeroVelocity) {
    engine::GameObject* other = engine::GameObject::Create("other");
    engine::GameObject* host = engine::GameObject::Create("limiter");
    // This limiter judges how far the other object has moved from its start and not where the
    // handler goes, so the test can switch refusal on and off by moving that object.
    auto* limiter = AddConfigured<DragLimiterOtherObjectDistance>(host, [&](DragLimiterOtherObjectDistance& l) {
        l.LimitDistance = 1;
        l.OtherObject.Reset(&other->GetTransform());
    });
    DragHandlerV2* handler = MakeHandler({2, 0, 0}, limiter);
    engine::GameObject::Create("Drivers")->AddComponent<ObjectsDragger>();
    Frame();
    // The handler has registered itself with the limiter through its _limiter field; the test
    // makes no SetDrag call.
    ASSERT_EQ(limiter->Drags().size(), 1u);
    engine::Rigidbody* body = handler->GetRigidBody();

    // Seen right after the limiter's answer, before the dragger's pull of the same step.
    std::vector<Vector3> positions, velocities;
    handler->OnDragEvent.AddListener([&] {
        positions.push_back(body->Position());
        velocities.push_back(body->Velocity());
    });
    Press({2, 0, 0});
    MoveTo({2, 3, 0});
    Frame(10);
    // The tenth record is the last accepted position. The dragger still pulls the body on after
    // it, and the first refused step must undo that pull.
    const Vector3 accepted = positions.back();
    EXPECT_GT(accepted.y, 0.05f);
    // Five units from its start is beyond the limit of 1, so every step is refused until the
    // object returns to the origin.
    other->GetTransform().SetPosition({5, 0, 0});
    Frame(5);
    // Ten steps before the move and five after it give 15 records; the frame run by Press adds
    // none.
    ASSERT_EQ(positions.size(), 15u);
    for (size_t i = 10; i < 15; ++i) {
        EXPECT_NEAR((positions[i] - accepted).Magnitude(), 0, 1e-4f) << "step " << i;
        EXPECT_EQ(velocities[i], Vector3()) << "step " << i;
    }
    other->GetTransform().SetPosition({0, 0, 0});
    Frame(5);
    EXPECT_GT(body->Position().y, accepted.y + 0.01f);
    Release();
}

TEST_F(DragHandlerV2Test, ARefusalBeforeAnyAcceptedStepKeepsTheBodyWhereTheDragStarted) {
    engine::GameObject* other = engine::GameObject::Create("other");
    engine::GameObject* host = engine::GameObject::Create("limiter");
    auto* limiter = AddConfigured<DragLimiterOtherObjectDistance>(host, [&](DragLimiterOtherObjectDistance& l) {
        l.LimitDistance = 1;
        l.OtherObject.Reset(&other->GetTransform());
    });
    DragHandlerV2* handler = MakeHandler({2, 1, 0}, limiter);
    engine::GameObject::Create("Drivers")->AddComponent<ObjectsDragger>();
    Frame();
    // The object moves after the frame in which the limiter took its start position, and before
    // the press, so no step of this drag is ever accepted.
    other->GetTransform().SetPosition({5, 0, 0});
    Press({2, 1, 0});
    MoveTo({2, 4, 0});
    Frame(10);
    // The position is read after whole frames, so it includes the dragger's last pull; hence 0.02
    // here against 1e-4 in the test above.
    EXPECT_NEAR((handler->GetRigidBody()->Position() - Vector3(2, 1, 0)).Magnitude(), 0, 0.02f);
    Release();
}

class DragRotationTest : public DragHandlerV2Test {
protected:
    /// A handler whose body is saved with its turn about z frozen, and its drag rotation.
    DragRotation* MakeRotation(float startAngle, float minZ = -360, float maxZ = 360) {
        DragHandlerV2* handler = MakeHandler({0, 0, 0});
        engine::Rigidbody* body = handler->GetRigidBody();
        body->SetConstraints(body->Constraints() | engine::RigidbodyConstraints::FreezeRotationZ);
        // The angle is set before the rotation component is added, since its range is counted from
        // the angle it finds at its start.
        handler->GetTransform().SetEulerAngles({0, 0, startAngle});
        return AddConfigured<DragRotation>(&handler->GetGameObject(), [&](DragRotation& r) {
            SetField(r, "_drag", handler);
            SetField(r, "_minZAngle", minZ);
            SetField(r, "_maxZAngle", maxZ);
        });
    }
};

TEST_F(DragRotationTest, TheBodyCannotTurnWhileDraggedAndTurnsFreelyAfterEvenThoughItWasSavedFrozen) {
    DragRotation* rotation = MakeRotation(0);
    Frame();
    auto* handler = rotation->GetComponent<DragHandlerV2>();
    engine::Rigidbody* body = handler->GetRigidBody();
    const auto turnFrozen = [&] {
        return (body->Constraints() & engine::RigidbodyConstraints::FreezeRotationZ) !=
               engine::RigidbodyConstraints::None;
    };
    ASSERT_TRUE(handler->TryStartDrag());
    EXPECT_TRUE(turnFrozen());
    // The spin is given to a frozen body on purpose: the angle must stay at 0 despite it.
    body->SetAngularVelocity({0, 0, 3});
    Frame(10);
    EXPECT_NEAR(handler->GetTransform().EulerAngles().z, 0, 1e-3f);

    handler->TryEndDrag();
    EXPECT_FALSE(turnFrozen());
    // The position and x/y turn locks the body was saved with stay.
    EXPECT_NE(body->Constraints() & engine::RigidbodyConstraints::FreezePositionZ, engine::RigidbodyConstraints::None);
    body->SetAngularVelocity({0, 0, 3});
    Frame(10);
    // 3 radians a second for 0.1 s is about 17 degrees, so 5 leaves ample room for damping.
    EXPECT_GT(handler->GetTransform().EulerAngles().z, 5);
}

TEST_F(DragRotationTest, ItsRangeIsCountedFromItsStartAngleLessAQuarterTurn) {
    // The middle of the range is 30 - 90 = -60 degrees, with 45 to either side.
    DragRotation* rotation = MakeRotation(30, -45, 45);
    // From 30 degrees: -105 .. -15.
    for (const auto& [angle, limited] : {std::pair{0.0f, -15.0f}, {-200.0f, -105.0f}, {-50.0f, -50.0f}}) {
        float a = angle;
        // The angle is limited in place, hence the copy. -200 is clamped as it stands and gives
        // -105; wrapped to 160 first, it would give -15.
        rotation->LimitRotationAngle(a);
        EXPECT_FLOAT_EQ(a, limited) << angle;
    }
}

class ClickHandlerTest : public InputScene {};

TEST_F(ClickHandlerTest, AClickHandlerClickedTwiceRunsItsFollowUpTwice) {
    auto* click = engine::GameObject::Create("button")->AddComponent<ClickHandler>();
    click->Action.AddListener([&] { log.push_back("action"); });
    click->AfterAction.AddListener([&] { log.push_back("after"); });
    click->TryDownClick();
    Frame(50);
    click->TryDownClick();
    Frame(70);
    // At 1.2 s the first click's follow-up has run, but the second's, only 0.7 s old, has not.
    // Each click keeps its own delay, so the second does not cancel or restart the first.
    EXPECT_EQ(log, (Strings{"action", "action", "after"}));
    Frame(50);
    EXPECT_EQ(log, (Strings{"action", "action", "after", "after"}));
}

TEST_F(ClickHandlerTest, AToggleClickedTwiceWithinItsDelayRunsOnlyTheLastFollowUp) {
    auto* toggle = engine::GameObject::Create("switch")->AddComponent<ClickHandlerTrueFall>();
    toggle->ActionOn.AddListener([&] { log.push_back("on"); });
    toggle->ActionOf.AddListener([&] { log.push_back("off"); });
    toggle->AfterActionOn.AddListener([&] { log.push_back("after on"); });
    toggle->AfterActionOf.AddListener([&] { log.push_back("after off"); });
    toggle->TryDownClick();
    Frame(50);
    toggle->TryDownClick();
    Frame(200);
    // The second click comes 0.5 s after the first and drops the pending "after on", unlike the
    // plain click handler, which runs both follow-ups.
    EXPECT_EQ(log, (Strings{"on", "off", "after off"}));
    EXPECT_FALSE(toggle->IsOn);
}

}  // namespace
}  // namespace InputTest
