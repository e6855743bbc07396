/*
 * Feeds events to the input system by hand and checks what the static Input queries answer
 * afterwards. Fed events wait until Frame runs the world, so the tests alternate between feeding,
 * running a frame and asking. Down and up answers hold for a single frame, while the held state
 * lasts until a release or a suspension.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void Frame() { world.RunFrame(0.01f); }
    InputSystem& input() { return InputSystem::Current(); }

    World world;
};

TEST_F(InputTest, WithoutAnInputSystemEverythingIsIdle) {
    // This test has not called input(), so the queries must fall back to idle answers by
    // themselves.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_EQ(Input::MousePosition(), Vector3());
}

TEST_F(InputTest, APressIsDownThenHeldThenUpAndTheMouseIsTouchZero) {
    input().Feed(InputEvent::PointerDown({100, 200}));
    Frame();
    // One press is visible in three ways: as mouse button 0, as the key Mouse0 and as a touch with
    // finger id 0.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 200, 0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    input().Feed(InputEvent::PointerMove({110, 190}));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame: 110 - 100 = 10 and 190 - 200 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));

    input().Feed(InputEvent::PointerUp({110, 190}));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // An ended touch stays listed for the frame of its release, so game code can see the phase. It
    // is gone one frame later.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreSeenOverTwoFrames) {
    input().Feed(InputEvent::PointerDown({5, 5}));
    input().Feed(InputEvent::PointerUp({5, 5}));
    input().Feed(InputEvent::PointerDown({5, 5}));
    // Only the first press takes effect here. The release and the second press wait their turn, so
    // three events need three frames; applied together, the tap would never be seen.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, RepeatedDownsAreNotNewPresses) {
    input().Feed(InputEvent::PointerDown({1, 1}));
    Frame();
    input().Feed(InputEvent::PointerDown({1, 1}));
    Frame();
    // The button is already held, so a second down event changes nothing and raises no new down
    // answer.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysAreDownHeldAndUp) {
    input().Feed(InputEvent::KeyDown(KeyCode::Space));
    input().Feed(InputEvent::Typed("hi"));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_STREQ(Input::InputString(), "hi");
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::AnyKey());
    // Typed text lasts for one frame, unlike the key, which is still held.
    EXPECT_STREQ(Input::InputString(), "");
    input().Feed(InputEvent::KeyUp(KeyCode::Space));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, WhileSuspendedTheGameSeesEverythingReleasedAndThenNothingButItsAppSwitches) {
    struct Switches : Behaviour {
        std::vector<bool> Paused;
        void OnApplicationPause(bool paused) override { Paused.push_back(paused); }
    };
    auto* switches = GameObject::Create("switches")->AddComponent<Switches>();
    input().Feed(InputEvent::PointerDown({100, 200}));
    input().Feed(InputEvent::KeyDown(KeyCode::Space));
    Frame();
    input().Suspend();
    input().Suspend();  // counted
    Frame();
    // Suspending releases whatever was held, so the game is not left with a stuck key or button.
    // The touch ends as Canceled instead of Ended, which lets the game tell it from a real lift.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::AnyKey());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    input().Feed(InputEvent::PointerDown({300, 400}));
    input().Feed(InputEvent::Paused(true));
    input().Feed(InputEvent::KeyDown(KeyCode::A));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_EQ(Input::TouchCount(), 0);
    // The pause event gets through although the press and the key fed around it were dropped.
    EXPECT_EQ(switches->Paused, std::vector<bool>{true});

    // Two Suspend calls need two Resume calls, so the system is still suspended after this one.
    input().Resume();
    Frame();
    EXPECT_TRUE(input().IsSuspended());
    EXPECT_FALSE(Input::AnyKeyDown());  // what was swallowed stays swallowed
    input().Resume();
    input().Feed(InputEvent::PointerDown({300, 400}));
    Frame();
    EXPECT_FALSE(input().IsSuspended());
    // The press fed after the last Resume counts as new, because the earlier one at the same place
    // was dropped and not stored.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(300, 400, 0));
}

TEST_F(InputTest, KeyNamesRoundTrip) {
    for (KeyCode key : {KeyCode::A, KeyCode::Alpha5, KeyCode::Return, KeyCode::LeftArrow, KeyCode::Mouse2})
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key);
    // Lookup also accepts the name in lower case, and an unknown name gives an empty result.
    EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
    EXPECT_EQ(KeyCodeFromName("Hyper"), std::nullopt);
}

}  // namespace
}  // namespace engine
