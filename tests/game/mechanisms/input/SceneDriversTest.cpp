/*
 * Puts the click and drag drivers through whole gestures of press, move, hold and release over
 * boxes in the scene, then reads who was called and how the bodies moved. Probe is both clickable
 * and draggable and writes most requests to the shared log as "name what", while DragHandlerV2
 * objects expose a real drag state. Both drivers sit on one object and answer the same press, so
 * the log also shows which of them acts first. The last test asks InputModuleV2 what lies under a
 * touch instead.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/HookFailures.h"
#include "engine/core/Log.h"
#include "engine/ui/ColliderRaycaster.h"
#include "game/mechanisms/input/ClickIgnoreCollider.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/input/InputModuleV2.h"
#include "game/mechanisms/input/ObjectsClicker.h"
#include "game/mechanisms/input/ObjectsDragger.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {
namespace {

using engine::Vector3;

/// A clickable draggable that writes down what the drivers ask of it.
class Probe : public engine::Behaviour, public IClickable, public IDraggable {
public:
    // While this is null, Note() records nothing; MakeProbe points it at the fixture's log.
    std::vector<std::string>* log = nullptr;
    bool accepts = true;
    bool throwsOnDown = false;
    int dragSteps = 0;
    // How many TryDrag calls are granted before refusing; a negative value never refuses. With 3,
    // calls one to three pass and the fourth returns false.
    int refuseAfter = -1;
    float minimumDistance = 0;
    engine::Vector3 offset;

    void TryUpClick() override { Note("up"); }
    void TryDownClick() override {
        // Noted before the throw, so a failing down still leaves its line.
        Note("down");
        if (throwsOnDown) throw std::runtime_error("broken");
    }
    bool IsRotate() override { return false; }
    float RotateSpeed() override { return 0; }
    bool TryStartDrag() override {
        Note(accepts ? "start" : "refuse");
        return accepts;
    }
    void TryEndDrag() override { Note("end"); }
    bool TryDrag() override {
        // Counted rather than logged, so the length of a hold does not change the expected log.
        ++dragSteps;
        return refuseAfter < 0 || dragSteps <= refuseAfter;
    }
    float GetDraggableModifier() override { return 1; }
    Vector3 GetDraggableOffset() override { return offset; }
    float GetMinimumDistanceMove() override { return minimumDistance; }
    engine::Rigidbody* GetRigidBody() override { return GetComponent<engine::Rigidbody>(); }

private:
    void Note(const std::string& what) {
        if (log) log->push_back(GetGameObject().Name() + " " + what);
    }
};

class SceneDriversTest : public InputScene {
protected:
    SceneDriversTest() {
        engine::GameObject* drivers = engine::GameObject::Create("Drivers");
        clicker = drivers->AddComponent<ObjectsClicker>();
        dragger = drivers->AddComponent<ObjectsDragger>();
    }

    Probe* MakeProbe(const std::string& name, Vector3 at, bool withBody = true) {
        engine::GameObject* object = Box(name, at);
        if (withBody) LevelBody(object);
        auto* probe = object->AddComponent<Probe>();
        probe->log = &log;
        return probe;
    }
    // A box with a real drag handler, whose body must be passed in through its field.
    DragHandlerV2* Handler(const std::string& name, Vector3 at) {
        engine::GameObject* object = Box(name, at);
        engine::Rigidbody* body = LevelBody(object);
        return AddConfigured<DragHandlerV2>(object, [&](DragHandlerV2& h) { SetField(h, "_rigid", body); });
    }

    ObjectsClicker* clicker = nullptr;
    ObjectsDragger* dragger = nullptr;
};

TEST_F(SceneDriversTest, APressOverEmptySpaceStartsNeitherAClickNorADrag) {
    MakeProbe("A", {0, 0, 0});
    Click({2, 3, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(dragger->Dragged().DraggableObject);
}

TEST_F(SceneDriversTest, TheFartherDraggableIsDraggedWhenTheNearerRefuses) {
    // The smaller z is nearer the camera, so the press meets this one first.
    DragHandlerV2* nearer = Handler("near", {0, 0, -2});
    DragHandlerV2* farther = Handler("far", {0, 0, 2});
    // Makes the nearer handler refuse, and the dragger must then go on to the next hit instead of
    // giving up.
    nearer->SetEnable(false);
    Press({0, 0, 0});
    EXPECT_FALSE(nearer->IsDrag);
    EXPECT_TRUE(farther->IsDrag);
    EXPECT_EQ(dragger->Dragged().DraggableObject.Get(), farther->GetRigidBody());
}

TEST_F(SceneDriversTest, AClickIgnoreColliderInFrontShieldsBothDrivers) {
    MakeProbe("behind", {0, 0, 2});
    engine::GameObject* shield = Box("shield", {0, 0, -2}, {4, 4, 0.2f});
    // With a body of its own the shield could be pulled, so the zero velocity at the end shows
    // that it was not dragged either.
    LevelBody(shield);
    shield->AddComponent<ClickIgnoreCollider>();
    Press({0, 0, 0});
    Frame(5);
    Release();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dragger->Dragged().DraggableObject.Get(), nullptr);
    EXPECT_EQ(shield->GetComponent<engine::Rigidbody>()->Velocity(), Vector3());
}

TEST_F(SceneDriversTest, PressingBAfterAGivesAItsUpBeforeBItsDown) {
    Probe* a = MakeProbe("A", {-1, 0, 0});
    Probe* b = MakeProbe("B", {1, 0, 0});
    clicker->Down(a);
    // No release comes between the two calls, so the clicker itself has to close A's click before
    // it opens B's.
    clicker->Down(b);
    EXPECT_EQ(log, (std::vector<std::string>{"A down", "A up", "B down"}));
}

TEST_F(SceneDriversTest, AClickableFailingOnItsDownStillGetsItsUp) {
    Probe* probe = MakeProbe("A", {0, 0, 0});
    probe->throwsOnDown = true;
    // Refusing the drag leaves a single "refuse" line in the log in place of a start and an end.
    probe->accepts = false;
    // Has to be in place before the click, since it covers and counts the failure raised during
    // it.
    const engine::ExpectHookFailures failing;
    engine::LogCapture errors;
    Click({0, 0, 0});
    // The exception stays inside the clicker's call: the dragger still makes its request on the
    // same press, and the release still brings the up.
    EXPECT_EQ(log, (std::vector<std::string>{"A down", "A refuse", "A up"}));
    EXPECT_EQ(failing.Count(), 1);
    EXPECT_TRUE(errors.Contains("Probe.TryDownClick threw std::runtime_error: broken"));
}

TEST_F(SceneDriversTest, AColliderOnTheIgnoreRaycastLayerIsSeenThroughByBothDrivers) {
    MakeProbe("behind", {0, 0, 2});
    Probe* front = MakeProbe("fireZone", {0, 0, -2});
    front->GetGameObject().SetLayer(2);
    Press({0, 0, 0});
    Frame(2);
    Release();
    // Without this an empty log would pass the loop below unchecked.
    ASSERT_FALSE(log.empty());
    for (const std::string& line : log) EXPECT_TRUE(line.starts_with("behind ")) << line;
    EXPECT_EQ(log.front(), "behind down");
}

TEST_F(SceneDriversTest, WithinTheMinimumDistanceTheBodyIsHeldStillThenPulledAtFullAcceleration) {
    Probe* probe = MakeProbe("A", {0, 0, 0});
    probe->minimumDistance = 1;
    auto* body = probe->GetRigidBody();
    Press({0, 0, 0});
    // The pointer is about 0.85 from the body, inside the minimum distance of 1.
    MoveTo({0.8f, 0.3f, 0});
    for (int i = 0; i < 5; ++i) {
        // Set anew before each frame, so the zero afterwards shows that the body is stopped at
        // every step and not just once.
        body->SetVelocity({1, 1, 0});  // a push from elsewhere
        Frame();
        EXPECT_EQ(body->Velocity(), Vector3()) << "step " << i;
    }
    // 2.5 away is beyond the minimum distance, so the pull begins.
    MoveTo({2.5f, 0, 0});
    Frame();
    // 15 units per second squared for one step, whatever the distance.
    EXPECT_NEAR(body->Velocity().x, 15 * Step, 1e-3f);
    EXPECT_NEAR(dragger->Direction().Magnitude(), 15, 1e-3f);
}

TEST_F(SceneDriversTest, ARefusalMidHoldEndsTheDragOnce) {
    Probe* probe = MakeProbe("A", {0, 0, 0});
    probe->refuseAfter = 3;
    Press({0, 0, 0});
    Frame(10);
    Release();
    // The release after the refusal adds the click's up but no second end.
    EXPECT_EQ(log, (std::vector<std::string>{"A down", "A start", "A end", "A up"}));
    // Three granted steps and the refused one; the remaining frames of the hold do not ask again.
    EXPECT_EQ(probe->dragSteps, 4);
}

TEST_F(SceneDriversTest, AHeldDragHandlerSettlesNearThirtyUnitsPerSecond) {
    // Widens the view to fit both the press at -45 and the pointer at 50. That leaves a long way
    // to go, so the pointer is still ahead when the speed is read.
    mainCamera->SetOrthographicSize(60);
    DragHandlerV2* handler = Handler("A", {0, -45, 0});
    Press({0, -45, 0});
    MoveTo({0, 50, 0});
    Frame(100);
    EXPECT_NEAR(handler->GetRigidBody()->Velocity().y, 30, 0.5f);
    Release();
    EXPECT_FALSE(handler->IsDrag);
}

TEST_F(SceneDriversTest, TheObjectUnderTheFirstTouchComesFromTheEventSystem) {
    // Lets the event system find scene colliders, which the module's answers below depend on.
    mainCamera->GetGameObject().AddComponent<engine::ColliderRaycaster>();
    engine::GameObject* module = engine::GameObject::Create("EventSystem");
    InputModuleV2* input = module->AddComponent<InputModuleV2>();
    ASSERT_EQ(InputModuleV2::CurrentInput(), input);
    engine::GameObject* target = Box("target", {0, 0, 0});
    MoveTo({0, 0, 0});
    Frame();
    EXPECT_EQ(input->ObjectUnderPointer(0), nullptr);  // no touch: nothing, mouse or not
    Press({0, 0, 0});
    EXPECT_EQ(input->ObjectUnderPointer(0), target);
    // This overload takes an object and answers yes or no, where the one above takes a touch index
    // and returns the object.
    EXPECT_TRUE(input->ObjectUnderPointer(target));
    Release();
    Frame();
    EXPECT_FALSE(input->ObjectUnderPointer(target));
}

}  // namespace
}  // namespace InputTest
