// The bots' steering: the safe circle's edge, other bodies seen by rays, and the bonus sweep.

#include <cmath>
#include <gtest/gtest.h>

#include "game/minigames/snake/SnakeBonus.h"
#include "game/minigames/snake/SnakeCharacterPlayer.h"
#include "tests/game/minigames/snake/SnakeArena.h"

namespace SnakeTest {
namespace {

using engine::Vector3;

class SnakeSteeringTest : public SnakeArena {
protected:
    /// Every snake still and the circle held at its size; `bot` steered by its switches.
    SnakeCharacterAi& Prepare(SnakeCharacterSnake& bot, SnakeLeagueData::SnakeLeagueAiSettings settings) {
        for (const auto& snake : arena->Snakes) snake->Activate(false);
        Circle().IsActivate = false;
        Circle().SetDestroy();  // snakes moved out of the way survive
        auto* ai = bot.GetComponent<SnakeCharacterAi>();
        ai->Init(settings);
        return *ai;
    }
    static SnakeLeagueData::SnakeLeagueAiSettings Avoiding() {
        SnakeLeagueData::SnakeLeagueAiSettings s;
        s.AvoidPlayers = true;
        return s;
    }
};

TEST_F(SnakeSteeringTest, TurningIsCounterClockwiseAsTheCameraSeesIt) {
    const Vector3 left = SnakeCharacterAi::Turn({0, 1, 0}, 90);
    EXPECT_NEAR(left.x, -1, 1e-5f);
    EXPECT_NEAR(left.y, 0, 1e-5f);
}

TEST_F(SnakeSteeringTest, BodiesSeenByTheRaysDecideTheAvoidanceAngle) {
    Running();
    SnakeCharacterSnake& bot = *Bots()[0];
    SnakeCharacterAi& ai = Prepare(bot, Avoiding());
    for (const auto& snake : arena->Snakes)
        if (snake.Get() != &bot) Shift(*snake, {40, 0, 0});
    SnakeCharacterSnake& other = *Bots()[1];
    Lay(bot, {0, 0, 0}, {0, 1, 0});
    EXPECT_FALSE(ai.IsSeeBlock());

    // A body straight ahead, nothing to the sides: a quarter turn to the right.
    Lay(other, {0.2f, 0.7f, 0}, {-1, 0, 0});
    EXPECT_TRUE(ai.IsSeeBlock());
    EXPECT_FLOAT_EQ(ai.RotateAngel(), -90);

    // A body only on the right, nothing ahead: no turn.
    Lay(other, {0.7f, 0, 0}, {0, -1, 0});
    EXPECT_FALSE(ai.IsSeeBlock());
    EXPECT_FLOAT_EQ(ai.RotateAngel(), 0);

    // Ahead, and close on both sides: turn round.
    Lay(*Bots()[2], {0, 0.6f, 0}, {-1, 0, 0});
    Lay(*Bots()[3], {-0.7f, 0, 0}, {0, -1, 0});
    EXPECT_TRUE(ai.IsSeeBlock());
    EXPECT_FLOAT_EQ(ai.RotateAngel(), 180);

    // Ahead with the right side only: away from the right.
    Shift(*Bots()[3], {40, 0, 0});
    EXPECT_TRUE(ai.IsSeeBlock());
    EXPECT_FLOAT_EQ(ai.RotateAngel(), 90);
}

TEST_F(SnakeSteeringTest, WithoutAvoidingABotOnlyMindsTheCircleAndTurnsThirtyDegreesAFrame) {
    Running();
    SnakeCharacterSnake& bot = *Bots()[0];
    SnakeCharacterAi& ai = Prepare(bot, {});
    Lay(bot, {0, Circle().StartSize() - 0.5f, 0}, {0, 1, 0});
    EXPECT_TRUE(ai.IsSeeBlock());
    Lay(bot, {0, Circle().StartSize() - 2, 0}, {0, 1, 0});
    EXPECT_FALSE(ai.IsSeeBlock());
    // A body ahead is no obstacle to it.
    Lay(*Bots()[1], {0.2f, Circle().StartSize() - 1.4f, 0}, {-1, 0, 0});
    EXPECT_FALSE(ai.IsSeeBlock());

    // Heading for the edge, it keeps turning in steps of 30 degrees until the way ahead is safe.
    Lay(bot, {0, Circle().StartSize() - 0.5f, 0}, {0, 1, 0});
    RunFrames(2);
    EXPECT_TRUE(ai.SeenBlock());
    EXPECT_NEAR(Vector3::Angle(ai.RotateTo(), bot.Direction), 30, 0.5f);
    RunFrames(90);
    const Vector3 head = bot.HeadPart()->GetTransform().Position();
    EXPECT_TRUE(arena->IsSafePlace(head + bot.Direction * ai.SeeDistance));
}

TEST_F(SnakeSteeringTest, TheBonusSweepTurnsTowardsAFruitAndPutsOffTheNextRandomTurn) {
    Running();
    SnakeCharacterSnake& bot = *Bots()[0];
    SnakeLeagueData::SnakeLeagueAiSettings settings;
    settings.SearchingBonuses = true;
    Lay(bot, {0, 0, 0}, {0, 1, 0});
    SnakeCharacterAi& ai = Prepare(bot, settings);
    for (const auto& snake : arena->Snakes)
        if (snake.Get() != &bot) Shift(*snake, {40, 0, 0});
    // A ring of shown fruit three units round the head: the sweep finds one within a few steps.
    int i = 0;
    for (SnakeBonus* bonus : engine::FindObjectsOfType<SnakeBonus>()) {
        const float angle = 0.7854f * static_cast<float>(i++);
        bonus->GetTransform().SetPosition({3 * std::cos(angle), 3 * std::sin(angle), 0});
        bonus->Activate();
    }
    float seenAt = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (ai.Rotation() && ai.RotateTimerCounter() > engine::Time::GameTime() + ai.RotateTimer() + 1.5f) {
                seenAt = engine::Time::GameTime();
                return true;
            }
            return false;
        },
        40));
    EXPECT_NEAR(ai.RotateTimerCounter(), seenAt + ai.RotateTimer() + 2, 0.05f);
    bool towardsFruit = false;
    for (SnakeBonus* bonus : engine::FindObjectsOfType<SnakeBonus>())
        towardsFruit |= Vector3::Angle(ai.RotateTo(), bonus->GetTransform().Position()) < 20;
    EXPECT_TRUE(towardsFruit);
}

TEST_F(SnakeSteeringTest, TheMasterKeepsOneSteeringOnEachSnake) {
    Running();
    EXPECT_NE(PlayerSnake().GetComponent<SnakeCharacterPlayer>(), nullptr);
    EXPECT_EQ(PlayerSnake().GetComponent<SnakeCharacterAi>(), nullptr);
    EXPECT_TRUE(PlayerSnake().IsPlayer);
    for (SnakeCharacterSnake* bot : Bots()) {
        EXPECT_EQ(bot->GetComponent<SnakeCharacterPlayer>(), nullptr);
        ASSERT_NE(bot->GetComponent<SnakeCharacterAi>(), nullptr);
        EXPECT_TRUE(bot->GetComponent<SnakeCharacterAi>()->Inited());
        EXPECT_FALSE(bot->IsPlayer);
    }
}

}  // namespace
}  // namespace SnakeTest
