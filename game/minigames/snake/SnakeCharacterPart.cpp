#include "game/minigames/snake/SnakeCharacterPart.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"

void SnakeCharacterPart::Awake() {
    Collider.Reset(GetComponent<engine::BoxCollider>());
    // Room for a few units of trail without growing while the snake crawls.
    Path.reserve(32);
}

void SnakeCharacterPart::Init(SnakeCharacterSnake* snake, SnakeCharacterPart* next, SnakeCharacterPart* prev) {
    Snake.Reset(snake);
    Next.Reset(next);
    Prev.Reset(prev);
    if (prev) return;
    if (engine::GameObject* model = _model.Get()) {
        engine::Transform& t = model->GetTransform();
        t.SetLocalPosition({0, -0.5f, 0});
        engine::Tweens::LocalMove(t, engine::Vector3::Zero(), 0.3f).SetEase(engine::Ease::Linear);
    }
}

void SnakeCharacterPart::DropBreadcrumb() {
    // Nothing follows the tail (growth adds parts at the head), so its trail would only pile up.
    if (!Next) return;
    const engine::Vector3 position = GetTransform().Position();
    if (engine::Vector3::Distance(position, _lastPos) <= BreadcrumbSpacing) return;
    _lastPos = position;
    Path.push_back(position);
}

void SnakeCharacterPart::OnTriggerEnter(engine::Collider& other) {
    if (SnakeCharacterSnake* snake = Snake.Get()) snake->OnInteract(*this, other.GetGameObject());
}
