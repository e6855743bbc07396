/*
 * Feeds pointer and key events to a JoystickInput and a KeyInputHandler and reads their state
 * after a frame has run. The fixture builds a canvas, a stick below it and a knob image below
 * that. A press then sets the point from which later pointer positions are measured as an axis.
 * The key test uses the scene's log to see which records ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mechanisms/input/JoystickInput.h"
#include "game/mechanisms/input/KeyInputHandler.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {
namespace {

using engine::Vector2;

/// A joystick of range 100 and dead zone 10 on a screen canvas of one unit a pixel.
class JoystickTest : public InputScene {
protected:
    JoystickTest() {
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->SetLayer(5);
        canvasObject->AddComponent<engine::RectTransform>();
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject* stick = engine::GameObject::Create("Joystick", &canvasObject->GetTransform());
        stick->AddComponent<engine::RectTransform>();
        engine::GameObject* knob = engine::GameObject::Create("Knob", &stick->GetTransform());
        knob->AddComponent<engine::RectTransform>();
        auto* image = knob->AddComponent<engine::Image>();
        joystick = AddConfigured<JoystickInput>(stick, [&](JoystickInput& j) {
            SetField(j, "_canvas", canvas);
            SetField(j, "_handler", image);
            SetField(j, "_range", 100.0f);
        });
        Frame();
    }
    void PointerAt(Vector2 at) {
        Feed(engine::InputEvent::PointerMove(at));
        Frame();
    }
    // Moves the pointer to the spot first, so that it already stands there when the press arrives.
    void Down(Vector2 at) {
        Feed(engine::InputEvent::PointerMove(at));
        Feed(engine::InputEvent::PointerDown(at));
        Frame();
    }

    JoystickInput* joystick = nullptr;
};

TEST_F(JoystickTest, TheDeadZoneTheUnitAxisAndTheRange) {
    ASSERT_EQ(JoystickInput::Instance(), joystick);
    Down({200, 300});
    // Exactly 10 from the press still counts as inside the dead zone.
    PointerAt({210, 300});
    EXPECT_EQ(joystick->Axis(), Vector2());
    EXPECT_EQ(joystick->PureAxis(), engine::Vector3());
    // At 10.5 the dead zone is passed: Axis jumps to full length, while PureAxis keeps the
    // proportion, 10.5 / 100 = 0.105.
    PointerAt({200, 310.5f});
    EXPECT_NEAR(joystick->Axis().x, 0, 1e-4f);
    EXPECT_NEAR(joystick->Axis().y, 1, 1e-4f);
    EXPECT_NEAR(joystick->PureAxis().Magnitude(), 0.105f, 1e-3f);
    // 600 to the left is six times the range, and PureAxis is held at length 1.
    PointerAt({200 - 600, 300});
    EXPECT_NEAR(joystick->Axis().x, -1, 1e-4f);
    EXPECT_NEAR(joystick->PureAxis().Magnitude(), 1, 1e-4f);
}

TEST_F(JoystickTest, AReleaseThroughTheFramePollKeepsTheLastDirection) {
    Down({200, 300});
    // 60 to the right of the press gives Axis (1, 0) and PureAxis 60 / 100 = 0.6.
    PointerAt({260, 300});
    Feed(engine::InputEvent::PointerUp({260, 300}));
    Frame();
    EXPECT_FALSE(joystick->IsPressed());
    EXPECT_NEAR(joystick->Axis().x, 1, 1e-4f);
    // The release seen by the frame left Axis alone; going through UnPress directly is what clears
    // it.
    joystick->Press();
    joystick->UnPress();
    EXPECT_EQ(joystick->Axis(), Vector2());
    EXPECT_NEAR(joystick->PureAxis().x, 0.6f, 1e-4f);  // the pure axis is not reset
}

class KeyInputHandlerTest : public InputScene {};

TEST_F(KeyInputHandlerTest, RecordsOfTheSameKeyAllRunInListOrderOnARelease) {
    auto* keys = engine::GameObject::Create("keys")->AddComponent<KeyInputHandler>();
    keys->Inputs().resize(3);
    keys->Inputs()[0].Code = engine::KeyCode::Space;
    keys->Inputs()[1].Code = engine::KeyCode::A;
    keys->Inputs()[2].Code = engine::KeyCode::Space;
    // The index is captured by value, so each listener logs its own position in the list after the
    // loop has ended.
    for (size_t i = 0; i < 3; ++i) keys->Inputs()[i].Action.AddListener([this, i] { log.push_back(std::to_string(i)); });
    Feed(engine::InputEvent::KeyDown(engine::KeyCode::Space));
    Frame();
    // Holding the key down runs nothing; the actions wait for the release.
    EXPECT_TRUE(log.empty());
    Feed(engine::InputEvent::KeyUp(engine::KeyCode::Space));
    Frame();
    // Record 1 listens for another key and stays silent, while both Space records run, in list
    // order.
    EXPECT_EQ(log, (std::vector<std::string>{"0", "2"}));
}

}  // namespace
}  // namespace InputTest
