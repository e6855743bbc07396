/*
 * Turns the snake towards the joystick each frame and lays the arrow over its head. A stick at
 * rest changes neither heading nor arrow.
 */
#include "game/minigames/snake/SnakeCharacterPlayer.h"

#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "game/core/utils/Utils.h"
#include "game/mechanisms/input/JoystickInput.h"
#include "game/minigames/snake/SnakeCharacterPart.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"

void SnakeCharacterPlayer::Start() {
    if (_arrowPrefab.IsSet()) _arrow.Reset(engine::Instantiate(_arrowPrefab.Path));
}

void SnakeCharacterPlayer::Update() {
    SnakeCharacterSnake* snake = _snake.Get();
    JoystickInput* joystick = JoystickInput::Instance();
    if (!snake || snake->IsDead || !joystick) return;
    const engine::Vector2 axis = joystick->Axis();
    if (axis.Magnitude() <= DeadAxis) return;
    snake->RotateByDirection({axis.x, axis.y, 0});
    engine::GameObject* arrow = _arrow.Get();
    SnakeCharacterPart* head = snake->HeadPart();
    if (!arrow || !head) return;
    engine::Transform& t = arrow->GetTransform();
    t.SetPosition(head->GetTransform().Position());
    // The child sits 3 units out at no deflection and 3 more per unit of it: 0.5 gives 4.5. Being
    // a local offset, it swings round the head with the arrow's rotation.
    if (t.ChildCount() > 0) t.GetChild(0)->SetLocalPosition({0, 3 * joystick->PureAxis().Magnitude() + 3, -3});
    // Up along the snake's way.
    t.SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::Up(), snake->Direction));
}
