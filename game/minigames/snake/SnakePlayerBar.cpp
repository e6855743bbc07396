/*
 * Ties one bar to one snake: Init stores the snake and paints the images once, then Update resizes
 * the middle from the snake's part count. When the snake is gone or dead, the bar destroys its own
 * game object.
 */
#include "game/minigames/snake/SnakePlayerBar.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"

void SnakePlayerBar::Init(SnakeCharacterSnake* snake, const std::string& flag) {
    Character.Reset(snake);
    if (!snake) return;
    if (engine::Image* bar = _bar.Get()) bar->SetColor(snake->Color.ColorMain());
    if (engine::Image* left = _barLeft.Get()) left->SetColor(snake->Color.ColorExtra());
    if (engine::Image* right = _barRight.Get()) right->SetColor(snake->Color.ColorExtra());
    if (engine::Image* image = _flag.Get()) image->SetSprite(flag);
}

float SnakePlayerBar::WidthFor(int parts) const {
    // A MaxSlider of 0 counts as 1 to avoid dividing by zero. With 50 parts against 100 the width
    // is 0.5 * 200 = 100; anything longer than MaxSlider stays at 200.
    const float max = MaxSlider == 0 ? 1 : MaxSlider;
    return std::min(static_cast<float>(parts) / max, 1.0f) * FullWidth;
}

void SnakePlayerBar::Update() {
    const SnakeCharacterSnake* snake = Character.Get();
    if (!snake || snake->IsDead) {
        engine::World::Current().Destroy(&GetGameObject());
        return;
    }
    if (engine::RectTransform* rect = _barRect.Get()) rect->SetSizeDelta({WidthFor(snake->PartCount()), Height});
}
