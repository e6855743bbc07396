#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "game/minigames/snake/DeathZoneCircle.h"
#include "game/minigames/snake/SnakeCharacterAi.h"
#include "game/minigames/snake/SnakeCharacterPart.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "tests/game/level/LevelTestSupport.h"

namespace SnakeTest {

/// The arena scene loaded as its launcher loads it: at once, the mode set before the first
/// frame; the game started with a fresh profile and an ad service that writes requests down.
class SnakeArena : public LevelTest::LevelFixture {
protected:
    /// The countdown and a frame more: the snakes move and the circle shrinks.
    static constexpr int CountdownFrames = 60 * 3 + 3;

    SnakeArena() { engine::Random::Seed(7); }

    SnakeLevelMaster& Load(bool rating = false) {
        if (!ads) StartGame();
        engine::Scenes::LoadScene("Snake");
        arena = engine::FindObjectOfType<SnakeLevelMaster>();
        EXPECT_NE(arena, nullptr);
        arena->SetRating(rating);
        return *arena;
    }
    /// Loaded and past the countdown.
    SnakeLevelMaster& Running(bool rating = false) {
        Load(rating);
        RunFrames(CountdownFrames);
        return *arena;
    }

    static void Feed(const engine::InputEvent& e) { engine::InputSystem::Current().Feed(e); }

    SnakeCharacterSnake& PlayerSnake() { return *arena->Player(); }
    std::vector<SnakeCharacterSnake*> Bots() {
        std::vector<SnakeCharacterSnake*> bots;
        for (const auto& bot : arena->SnakeBots)
            if (bot) bots.push_back(bot.Get());
        return bots;
    }
    DeathZoneCircle& Circle() { return *engine::FindObjectOfType<DeathZoneCircle>(); }

    /// Every part of the snake moved by `offset`, its trails with them.
    static void Shift(SnakeCharacterSnake& snake, const engine::Vector3& offset) {
        for (const auto& part : snake.Parts) {
            part->GetTransform().SetPosition(part->GetTransform().Position() + offset);
            for (auto& crumb : part->Path) crumb = crumb + offset;
        }
    }
    /// Lays the snake straight along `direction` from `head`, its parts half a unit apart.
    static void Lay(SnakeCharacterSnake& snake, const engine::Vector3& head, const engine::Vector3& direction) {
        for (size_t i = 0; i < snake.Parts.size(); ++i) {
            snake.Parts[i]->GetTransform().SetPosition(head - direction * (0.5f * static_cast<float>(i)));
            snake.Parts[i]->Path.clear();
        }
        snake.Parts[0]->GetTransform().SetRotation(
            engine::Quaternion::FromToRotation(engine::Vector3::Up(), direction));
        snake.Direction = direction;
    }
    /// Every snake still, its steering off; the circle held at its size.
    void StillAll() {
        for (const auto& snake : arena->Snakes) {
            snake->Activate(false);
            if (auto* ai = snake->GetComponent<SnakeCharacterAi>()) ai->SetEnabled(false);
        }
        Circle().IsActivate = false;
    }
    /// Stops a bot's own steering so a test decides its way.
    static void Freeze(SnakeCharacterSnake& snake) {
        if (auto* ai = snake.GetComponent<SnakeCharacterAi>()) ai->SetEnabled(false);
    }

    SnakeLevelMaster* arena = nullptr;
};

}  // namespace SnakeTest
