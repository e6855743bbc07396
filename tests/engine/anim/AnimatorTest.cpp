/*
 * Tests the Animator against one small door controller written as JSON. The fixture mounts that
 * text, builds a door with the children Light and Sign, and attaches the animator; the tests then
 * start states or set parameters and step the world in frames of 0.25 s. Results are read from
 * what the tracks write to: the door's position, the light's colour and sprite, and the sign's
 * active flag.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/serial/ComponentTypes.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Receives animation events.
class Footsteps : public Behaviour {
public:
    int Steps = 0;
    void Step() { ++Steps; }
};
// Runs during static initialization, with the comma operator turning the registration into a bool.
// The op name must match the "function" of the controller's events.
const bool registered =
    (ComponentTypes::Register<Footsteps>("AnimatorTestFootsteps").Op("Step", &Footsteps::Step), true);

// Property numbers: 0 position, 1 euler angles, 2 scale, 3 colour, 4 sprite, 5 active.
// Condition modes: 0 if, 1 if not; parameter types: 2 bool, 3 trigger.
constexpr const char* DoorController = R"({
  "defaultState": "Closed",
  "parameters": [{"name": "open", "type": 3}, {"name": "locked", "type": 2}],
  "states": [
    {"name": "Closed", "length": 1, "tracks": [
      {"path": "", "property": 0, "keys": [{"time": 0, "value": [0, 0, 0, 0]}]}]},
    {"name": "Opening", "length": 2, "events": [{"time": 0.5, "function": "Step"}], "tracks": [
      {"path": "", "property": 0, "keys": [{"time": 0, "value": [0, 0, 0, 0]}, {"time": 2, "value": [4, 0, 0, 0]}]},
      {"path": "Light", "property": 3, "keys": [{"time": 0, "value": [0, 0, 0, 1]}, {"time": 2, "value": [1, 1, 1, 1]}]},
      {"path": "Light", "property": 4, "keys": [{"time": 0, "sprite": "Dim"}, {"time": 1, "sprite": "Bright"}]},
      {"path": "Sign", "property": 5, "keys": [{"time": 0, "value": [0, 0, 0, 0]}]}]},
    {"name": "Open", "length": 0.5, "loop": true, "events": [{"time": 0.5, "function": "Step"}]}
  ],
  "transitions": [
    {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "open", "mode": 0}, {"parameter": "locked", "mode": 1}]},
    {"from": "Opening", "to": "Open", "hasExitTime": true, "exitTime": 1}
  ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    // The children's names must match the track paths "Light" and "Sign", and the controller text
    // is mounted before SetController asks for it.
    AnimatorTest() {
        Assets::Mount("Test/Animations/Door", DoorController);
        door = GameObject::Create("door");
        light = GameObject::Create("Light", &door->GetTransform())->AddComponent<Image>();
        sign = GameObject::Create("Sign", &door->GetTransform());
        steps = door->AddComponent<Footsteps>();
        animator = door->AddComponent<Animator>();
        animator->SetController("Test/Animations/Door");
        animator->SetEnabled(false);
        animator->SetEnabled(true);  // the default state plays on enable
    }
    ~AnimatorTest() override { Assets::ClearMounts(); }
    void Frames(int count, float delta = 0.25f) {
        for (int i = 0; i < count; ++i) world.RunFrame(delta);
    }

    // Members are built before the constructor's body runs, so the world exists when the first
    // object is created.
    World world;
    GameObject* door = nullptr;
    Image* light = nullptr;
    GameObject* sign = nullptr;
    Footsteps* steps = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysStatesByNameAndSamplesTheirTracks) {
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    animator->Play("Opening");
    // No frame has run yet: Play itself applies the values at time 0.
    EXPECT_FALSE(sign->ActiveSelf());
    EXPECT_EQ(light->Sprite(), "Dim");
    Frames(2);  // 0.5 s of 2
    // x goes from 0 to 4 over 2 s, so a quarter of the way gives 1; red goes from 0 to 1 and
    // stands at 0.25.
    EXPECT_NEAR(door->GetTransform().LocalPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(light->GetColor().r, 0.25f, 1e-4f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-4f);

    animator->Play("Opening");  // already playing: nothing restarts
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-4f);
    animator->Play("Opening", true);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);

    animator->SetSpeed(2.0f);
    // Two frames at double speed advance 2 * 0.25 * 2 = 1 s: the second sprite key is reached and
    // x is halfway to 4.
    Frames(2);
    EXPECT_EQ(light->Sprite(), "Bright");
    EXPECT_NEAR(door->GetTransform().LocalPosition().x, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndExitTimesChainStates) {
    animator->SetBool("locked", true);
    animator->SetTrigger("open");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Closed");  // locked
    // The trigger was not used up while the lock held the transition back, so unlocking is enough
    // to open the door.
    animator->SetBool("locked", false);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Opening");
    EXPECT_FALSE(animator->GetBool("open"));  // the trigger was used

    Frames(8);  // 2 s: the exit time
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_NEAR(door->GetTransform().LocalPosition().x, 4.0f, 1e-4f);
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAndLoopingTimeKeepsGrowing) {
    animator->Play("Opening");
    // 4 frames are 1 s, which passes the event at 0.5 s once. The three loops of Open below add
    // one step each, giving 4, and the normalized time is 1.5 / 0.5 = 3, not wrapped back to 0.
    Frames(4);
    EXPECT_EQ(steps->Steps, 1);
    animator->Play("Open");
    Frames(6);  // 1.5 s of a 0.5 s loop, its event at each loop's end
    EXPECT_EQ(steps->Steps, 4);
    EXPECT_NEAR(animator->NormalizedTime(), 3.0f, 1e-4f);
}

TEST_F(AnimatorTest, RebindRestoresTheBoundValuesAndUnknownStatesAreReported) {
    door->GetTransform().SetLocalPosition({-1, 0, 0});
    animator->Rebind();
    animator->Play("Opening");
    Frames(4);
    EXPECT_FALSE(sign->ActiveSelf());
    animator->RebindAndPlay("Closed");
    // Closed has no track for Sign or Light, so it is the rebind that brings back their values
    // from before Opening.
    EXPECT_TRUE(sign->ActiveSelf());
    EXPECT_EQ(light->Sprite(), "");
    EXPECT_EQ(light->GetColor(), Color::White());

    LogCapture log;
    animator->Play("Missing");
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    EXPECT_TRUE(log.Contains("no state 'Missing'"));
}

}  // namespace
}  // namespace engine
