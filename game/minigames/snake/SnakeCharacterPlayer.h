#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SnakeCharacterSnake;

/// The player's steering: the snake turns towards the on-screen joystick's direction, and an
/// arrow ahead of the head shows it.
class SnakeCharacterPlayer : public engine::Behaviour {
public:
    /// Below this deflection the snake keeps its way.
    static constexpr float DeadAxis = 0.1f;

    void Start() override;
    void Update() override;

    engine::GameObject* Arrow() const { return _arrow.Get(); }
    float RotateStep() const { return _rotateStep; }

    template <class V>
    void Fields(V& v) {
        v("_arrowPrefab", _arrowPrefab);
        v("_snake", _snake);
        v("_rotateStep", _rotateStep);
    }

private:
    engine::TemplateRef _arrowPrefab;
    engine::Ref<SnakeCharacterSnake> _snake;
    float _rotateStep = 10;
    engine::Ref<engine::GameObject> _arrow;
};
