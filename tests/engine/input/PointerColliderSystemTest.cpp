/*
 * Sends pointer events through whole world frames and checks which mouse callbacks reach the
 * components beside a box collider. The fixture fixes the screen size and places a main camera in
 * front of the origin, so the screen centre hits a box there and the corner misses it. Targets
 * record their callbacks in order, and the tests compare the complete lists. A press belongs to
 * the object it began on until the release, wherever the pointer goes meanwhile.
 */
#include "engine/input/PointerColliderSystem.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/IPointerColliderHandler.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Leaves the enter and exit hooks alone, so hovering does not appear in the lists the press tests
// compare.
struct PointerLog : Behaviour, IPointerColliderHandler {
    std::vector<std::string> calls;
    void OnMouseDown() override { calls.push_back("Down"); }
    void OnMouseDrag() override { calls.push_back("Drag"); }
    void OnMouseUp() override { calls.push_back("Up"); }
    void OnMouseUpAsButton() override { calls.push_back("UpAsButton"); }
};

class PointerColliderSystemTest : public ::testing::Test {
protected:
    PointerColliderSystemTest() {
        // A fixed 540 by 960 screen makes center, at (270, 480), exactly its middle. The setting
        // is static and would outlast the test, so the destructor resets it.
        DeviceFacts::SetScreenSize(540, 960);
        GameObject* camera = GameObject::Create("camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
    }
    ~PointerColliderSystemTest() override { DeviceFacts::Reset(); }

    PointerLog* Target(const std::string& name, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<BoxCollider>();
        return object->AddComponent<PointerLog>();
    }
    void Frame(std::initializer_list<InputEvent> events = {}) {
        // All events of one call are fed in order before a single frame runs. Separate calls are
        // needed to spread them over frames.
        for (const InputEvent& e : events) InputSystem::Current().Feed(e);
        world.RunFrame(0.01f);
    }

    World world;
    const Vector2 center{270, 480};
    const Vector2 corner{10, 10};
};

TEST_F(PointerColliderSystemTest, APressOnTheColliderIsDownDragUpAndUpAsButton) {
    PointerLog* log = Target("target", {0, 0, 0});
    Frame({InputEvent::PointerDown(center)});
    Frame();
    Frame({InputEvent::PointerUp(center)});
    // The idle frame between press and release gives the one Drag. The frames of the press and of
    // the release add none.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Down", "Drag", "Up", "UpAsButton"}));
}

TEST_F(PointerColliderSystemTest, AReleaseElsewhereIsOnlyUpAndPressesMissingItAreNothing) {
    PointerLog* log = Target("target", {0, 0, 0});
    Frame({InputEvent::PointerDown(center)});
    Frame({InputEvent::PointerMove(corner), InputEvent::PointerUp(corner)});
    // The move and the release share a frame, so there is no Drag, and letting go away from the
    // box leaves out UpAsButton.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Down", "Up"}));
    log->calls.clear();
    Frame({InputEvent::PointerDown(corner)});
    Frame({InputEvent::PointerUp(corner)});
    EXPECT_TRUE(log->calls.empty());
}

TEST_F(PointerColliderSystemTest, TheNearestColliderTakesThePressAndIgnoreRaycastIsSkipped) {
    PointerLog* far = Target("far", {0, 0, 5});
    PointerLog* near = Target("near", {0, 0, 0});
    // The camera sits at z -10, so the box at z 0 would be hit before the one at z 5. On the
    // ignored layer it lets the press through.
    near->GetGameObject().SetLayer(PointerColliderSystem::IgnoreRaycastLayer);
    Frame({InputEvent::PointerDown(center)});
    EXPECT_TRUE(near->calls.empty());
    EXPECT_EQ(far->calls, std::vector<std::string>{"Down"});
}

/// Destroys its own object when pressed, noting the call elsewhere.
struct SelfDestroyer : Behaviour, IPointerColliderHandler {
    // Points to a list owned by the test, because one kept in the component would disappear along
    // with it.
    std::vector<std::string>* calls = nullptr;
    void OnMouseDown() override {
        calls->push_back("Down");
        // Comes last, since the component is destroyed with its object and must not touch its
        // members afterwards.
        DestroyImmediate(&GetGameObject());
    }
    void OnMouseDrag() override { calls->push_back("Drag"); }
    void OnMouseUp() override { calls->push_back("Up"); }
};

TEST_F(PointerColliderSystemTest, AHandlerDestroyingItsObjectEndsThePress) {
    std::vector<std::string> doomedCalls;
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<BoxCollider>();
    doomed->AddComponent<SelfDestroyer>()->calls = &doomedCalls;
    Frame({InputEvent::PointerDown(center)});
    EXPECT_EQ(doomedCalls, std::vector<std::string>{"Down"});

    // Whatever stands there now did not take part in that press.
    PointerLog* successor = Target("successor", {0, 0, 0});
    // The pointer is still down, but its press lost its object. Neither this held frame nor the
    // release may go to the successor.
    Frame();
    Frame({InputEvent::PointerUp(center)});
    EXPECT_TRUE(successor->calls.empty());
    EXPECT_EQ(doomedCalls, std::vector<std::string>{"Down"});

    // A new press works normally, so the broken one left nothing behind.
    Frame({InputEvent::PointerDown(center)});
    Frame({InputEvent::PointerUp(center)});
    EXPECT_EQ(successor->calls, (std::vector<std::string>{"Down", "Up", "UpAsButton"}));
}

// Does not override OnMouseDown, so the press itself leaves no entry in the log.
struct HoverLog : Behaviour, IPointerColliderHandler {
    std::vector<std::string> calls;
    void OnMouseEnter() override { calls.push_back("Enter"); }
    void OnMouseExit() override { calls.push_back("Exit"); }
    void OnMouseUp() override { calls.push_back("Up"); }
};

TEST_F(PointerColliderSystemTest, ThePointerEntersAndLeavesTheColliderItPasses) {
    GameObject* object = GameObject::Create("hovered");
    object->AddComponent<BoxCollider>();
    auto* log = object->AddComponent<HoverLog>();
    Frame({InputEvent::PointerMove(corner)});
    Frame({InputEvent::PointerMove(center)});
    Frame();
    Frame({InputEvent::PointerDown(center)});
    Frame({InputEvent::PointerMove(corner)});
    Frame({InputEvent::PointerUp(corner)});
    // The idle frame over the box adds no second Enter. Exit is reported even while the button is
    // held, and Up still goes to the object where the press began.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Enter", "Exit", "Up"}));
}

}  // namespace
}  // namespace engine
